#pragma once

#include "engine/scene/Component.h"

namespace hf {

class Done_DestroyByContact1;

// The bubble around the ship. It collects pick-ups in the ship's stead, whose own collider is off meanwhile.
class ShieldController : public Component {
public:
    Ref<Done_DestroyByContact1> DoneDestroyByContact1;

    void Open();
    void OnTrigger(Collider& other) override;
};

}  // namespace hf
