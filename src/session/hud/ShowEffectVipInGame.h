#pragma once

#include "engine/scene/Object.h"

namespace hf {

// STAND-IN
class ShowEffectVipInGame : public Component {
public:
    void ShowEffectVip(int /*Type*/) {}
    void IDLE_ALL() {}
};

}  // namespace hf
