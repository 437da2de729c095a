#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Rig;

// The banner that shows the moment a level is won.
class FormShowVictoryStep1 : public FormBase {
public:
    // Its animation "enter" has the events "burst" and "settled".
    Ref<Rig> skeletonGraphic;
    Ref<Object> Partical;

    void OnCreate() override;
    void Open() override;
    void Close() override;
};

}  // namespace hf
