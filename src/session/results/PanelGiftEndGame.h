#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class PanelGiftEndGame : public FormBase {
public:
    void Show() {}
    void Hide() {}
};

}  // namespace hf
