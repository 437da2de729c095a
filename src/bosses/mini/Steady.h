#pragma once

#include "engine/scene/Object.h"

namespace hf {

// Shields its children from the turns of the body that it hangs on, and if asked also from its moves.
class Steady : public Component {
public:
    bool staysAtOrigin = false;

    void OnLateUpdate() override {
        object.SetRotation(0.f);
        if (staysAtOrigin) object.SetPosition({});
    }
};

}  // namespace hf
