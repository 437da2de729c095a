#pragma once

#include "engine/scene/Component.h"

namespace hf {

// STAND-IN
class DataEndlessLevel : public Component {
public:
    static inline Ref<DataEndlessLevel> Current;

    bool isGoToEndlessWhenWin = false;
};

}  // namespace hf
