#pragma once

#include "engine/base/Data.h"
#include "engine/base/Time.h"

namespace hf {

// The beat of a laser boss. Each period burns and then rests, and every third one is for the big laser.
struct LaserClock {
    // In seconds: the burning and the resting part of a period, and the warning with which the burning begins.
    float timeTurnOff = 0.f, timeTurnOn = 0.f, PhanXa = 0.f;
    // What is left of this period.
    float timeOnShow_EachLaze = 0.f;
    // The number of this period.
    int CountToFireBigLaze = 1;
    // A factor on both parts of a period.
    float pace = 1.f;

    // Runs one frame, and says whether a new period has begun.
    bool Step() {
        timeOnShow_EachLaze -= Time::Delta();
        if (timeOnShow_EachLaze > 0.f) return false;
        timeOnShow_EachLaze += (timeTurnOff + timeTurnOn) * pace;
        ++CountToFireBigLaze;
        return true;
    }
    // Periods go 2, 0, 1, 2, ...
    int Third() const { return CountToFireBigLaze % 3; }
    bool IsBigPeriod() const { return Third() == 0; }
    bool IsBurning() const { return timeOnShow_EachLaze > timeTurnOn * pace; }
};

inline void Read(const Data& data, LaserClock& clock) {
    data.Require("timeTurnOff", clock.timeTurnOff);
    data.Require("timeTurnOn", clock.timeTurnOn);
    data.Require("PhanXa", clock.PhanXa);
    data.Require("timeOnShow_EachLaze", clock.timeOnShow_EachLaze);
}

}  // namespace hf
