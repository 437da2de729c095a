#pragma once

#include "core/screens/FormBase.h"
#include "engine/base/Curve.h"

namespace hf {

// Covers a switch between the home and gameplay scenes. Its bar shows the time passed, not any real loading.
class FormLoadScene : public FormBase {
public:
    // From the share of the time to the bar's fill.
    Curve curve;
    float timeLoad = 2.f;
    Ref<Image> LoadingBar;
    int idScene = 0;

    // Switches to the scene of that index after `timeLoad` seconds of game time. A second call starts over.
    void Load(int id);
    void Load(TypeScene scene) { Load(int(scene)); }

private:
    Routine RunLoad();

    RoutineHandle IE_LOAD;
};

}  // namespace hf
