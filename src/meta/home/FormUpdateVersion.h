#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// Tells of a newer version.
class FormUpdateVersion : public FormBase {
public:
    // It has been shown in this scene.
    bool isShowUpdate = false;

    void Open() override;
    void Close() override;
    // Opens the game's store page.
    void Yes();
    void No() { Close(); }
};

}  // namespace hf
