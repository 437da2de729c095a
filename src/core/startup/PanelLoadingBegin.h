#pragma once

#include "engine/scene/Object.h"

namespace hf {

// The begin scene: it starts the attribution client, arms the version check and goes on to the home scene.
class PanelLoadingBegin : public Component {
public:
    float timeLoadHome = 1.f;
    // The attribution client's object, which is inactive until now.
    Ref<Object> AFobject;

    void OnStart() override;
    static void LoadHome();
};

}  // namespace hf
