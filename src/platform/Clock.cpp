/*
 * Derives a trusted time from the moment of boot plus the machine's uptime, so that resetting the
 * device's clock does not move it. `Open` restores the boot moment from a file, and `Remember`
 * writes it back with the last time seen. Virtual time, once set, overrides both clocks.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

namespace hf {
namespace {

using Micros = std::chrono::microseconds;

std::optional<Clock::Time> virtualNow;
std::optional<Clock::Time> bootTime;  // When, by the trusted clock, the machine was started.
std::filesystem::path memoryFile;

Micros Uptime() {
    timespec now{};
    // `CLOCK_BOOTTIME` also counts the time that the machine is suspended.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + Micros(now.tv_nsec / 1000);
}

std::string BootId() {
    std::string id = "unknown";
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

void Remember() {
    if (memoryFile.empty()) return;
    // Called first because it fills in `bootTime`, which the next line reads.
    const Micros now = Clock::TrustedNow().time_since_epoch();
    std::ofstream(memoryFile) << BootId() << ' ' << bootTime->time_since_epoch().count() << ' ' << now.count() << '\n';
}

}  // namespace

Clock::Time Clock::DeviceNow() {
    return virtualNow ? *virtualNow : std::chrono::floor<Micros>(std::chrono::system_clock::now());
}

Clock::Time Clock::TrustedNow() {
    if (virtualNow) return *virtualNow;
    if (!bootTime) bootTime = DeviceNow() - Uptime();
    return *bootTime + Uptime();
}

std::chrono::seconds Clock::LocalOffset(Time at) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

void Clock::Open(const std::filesystem::path& folder) {
    virtualNow.reset();
    bootTime = DeviceNow() - Uptime();
    memoryFile = folder / "clock.txt";
    std::string boot;
    Micros::rep booted = 0, lastSeen = 0;
    if (std::ifstream(memoryFile) >> boot >> booted >> lastSeen) {
        const bool sameBoot = boot == BootId() && boot != "unknown";
        // The remembered boot moment holds only within the same boot. The last time seen is a
        // lower limit in either case: if it was 10:30, and after a reboot the device says 10:00
        // with 5 minutes of uptime, the boot moves from 9:55 to 10:25, and the clock reads 10:30.
        bootTime = std::max(sameBoot ? Time(Micros(booted)) : *bootTime, Time(Micros(lastSeen)) - Uptime());
    }
    Remember();
}

void Clock::Close() {
    Remember();
    memoryFile.clear();
}

void Clock::UseVirtual(Time now) {
    // Must come first, so that the file gets the real time and not the virtual one.
    Close();
    virtualNow = now;
}

void Clock::Advance(Micros span) {
    if (virtualNow) *virtualNow += span;
}

}  // namespace hf
