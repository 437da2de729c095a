#pragma once

#include "engine/scene/Object.h"

namespace hf {

// Lets what a boss throws move free of its body: `holder` leaves the boss for the world, and still ends with it.
class LooseParts : public Component {
public:
    Ref<Object> holder;

    void OnStart() override { holder->SetParent(nullptr, false); }
    void OnDestroy() override {
        if (holder) holder->Destroy();
    }
};

}  // namespace hf
