#pragma once

#include <chrono>

namespace hf {

// Turns the time that has passed into fixed steps.
class Pacer {
public:
    using Duration = std::chrono::duration<double>;

    // How many steps to make now: none, usually one, and at most four to catch up.
    int StepsAfter(Duration elapsed);
    // How long to sleep when no step was due.
    Duration UntilNextStep() const;

private:
    double lag = 0.0;  // Seconds that the game is behind.
};

}  // namespace hf
