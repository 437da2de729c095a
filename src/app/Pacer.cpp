#include "app/Pacer.h"

#include <algorithm>

namespace hf {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kMostSteps = 4;
// A 60 Hz display never ticks exactly on the step. Taking a step this early, and forgiving a little of the lag at each
// one, locks the two together; otherwise frames of no step and of two would alternate whenever they drift past.
constexpr double kEarliest = 0.003;
constexpr double kForgiven = 0.0001;

}  // namespace

int Pacer::StepsAfter(Duration elapsed) {
    lag = std::min(lag + elapsed.count(), kMostSteps * kStep);
    const int steps = int((lag + kEarliest) / kStep);
    lag -= steps * kStep;
    if (steps > 0) lag -= std::clamp(lag, -kForgiven, kForgiven);
    return steps;
}

Pacer::Duration Pacer::UntilNextStep() const { return Duration(kStep - lag); }

}  // namespace hf
