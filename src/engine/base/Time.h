#pragma once

#include <cstdint>

namespace hf {

// The game's clock, which moves in fixed steps.
class Time {
public:
    static constexpr float kStep = 1.f / 60.f;

    // How fast game time runs; 0 is the pause.
    static inline float scale = 1.f;

    // This frame's length in game time. In real time it is always `kStep`.
    static float Delta() { return delta; }
    // Seconds since the start, in game time and in real time.
    static float Now() { return float(now); }
    static float RealNow() { return float(double(frame) / 60.0); }
    static std::uint64_t Frame() { return frame; }

private:
    friend class Engine;
    static inline float delta = kStep;
    static inline double now = 0.0;
    static inline std::uint64_t frame = 0;
};

// Sums of frame times miss a round figure by a hair; a wait this close to its end is over.
inline constexpr float kTimeSlack = 1e-4f;

}  // namespace hf
