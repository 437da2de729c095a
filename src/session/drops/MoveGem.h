#pragma once

#include "engine/scene/Object.h"

namespace hf {

// The gem that flies to the ship. It is only a picture: the gems have been granted before.
class MoveGem : public Component {
public:
    float speed = 1.f;

    void Run();

    void OnUpdate() override;
    void OnTrigger(Collider& other) override;

private:
    bool isRun = false;
};

}  // namespace hf
