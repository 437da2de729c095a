#pragma once

#include "engine/scene/Component.h"

namespace hf {

// STAND-IN
class InfoGiftDailyChalenger : public Component {
public:
    static inline Ref<InfoGiftDailyChalenger> Current;

    void SetGiftDailyChalenger() {}
};

}  // namespace hf
