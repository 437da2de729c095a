#pragma once

#include "engine/base/Time.h"

namespace hf {

// Adds this frame to `seconds`. Once that reaches `period`, it starts again from 0 and the answer is true.
inline bool CountUpTo(float& seconds, float period) {
    seconds += Time::Delta();
    if (seconds + kTimeSlack < period) return false;
    seconds = 0.f;
    return true;
}

}  // namespace hf
