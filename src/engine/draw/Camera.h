#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

// The world is seen from the live camera's object, or from the origin when there is none.
class Camera : public Component {
public:
    // The live camera that was enabled last, or null.
    static Camera* Main();
    // The world point under a viewport pixel.
    static Vec2 ToWorld(Vec2 pixel);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hf
