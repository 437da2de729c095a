#pragma once

#include <chrono>
#include <filesystem>

namespace hf {

// The calendar. Times are UTC.
class Clock {
public:
    using Time = std::chrono::sys_time<std::chrono::microseconds>;

    // What the device says, which the player can change.
    static Time DeviceNow();
    // A time that changing the device's does not move, and that goes on while the game is closed. Within one boot of
    // the machine it follows the kernel's uptime. It cannot detect a change that is made between the game's closing and
    // its first start after a reboot, except that it never runs backwards.
    static Time TrustedNow();
    // How far local time is ahead of UTC at a moment.
    static std::chrono::seconds LocalOffset(Time at);

    // Follows the machine, keeping what it must remember in a file of `folder`, until `Close`.
    static void Open(const std::filesystem::path& folder);
    static void Close();
    // For tools and tests: both clocks read `now`, and move only by `Advance`.
    static void UseVirtual(Time now);
    static void Advance(std::chrono::microseconds span);
};

}  // namespace hf
