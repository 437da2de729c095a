#pragma once

#include "engine/scene/Object.h"

namespace hf {

// Flies its object forward in a sine wave. No shot uses it at present.
class SinWaveShot : public Component {
public:
    float MoveSpeed = 5.f, frequency = 10.f, magnitude = 15.f;

    void OnStart() override;
    void OnUpdate() override;

private:
    // The middle of the wave, the direction of its swing, and its phase.
    Vec2 pos{}, axis{};
    float rd = 0.f;
};

}  // namespace hf
