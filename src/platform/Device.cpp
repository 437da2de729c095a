/*
 * Describes the machine from the environment, the system's files and SDL. Language and region are
 * cut from the same locale name, and the device's id is made once and then read from the store.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include "platform/Store.h"

namespace hf::Device {
namespace {

// Such as "vi_VN.UTF-8".
std::string LocaleName() {
    // The first variable that is set and not empty wins.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

}  // namespace

std::string Language() {
    const std::string locale = LocaleName();
    // Turns "vi_VN.UTF-8" into "vi". The colon ends the first entry of a list such as "vi:en".
    const std::string language = locale.substr(0, locale.find_first_of("_.:@"));
    return language == "C" || language == "POSIX" ? "en" : language;
}

std::string Region() {
    const std::string locale = LocaleName();
    const auto mark = locale.find('_');
    // Takes the two letters after the mark: "VN" from "vi_VN.UTF-8".
    return mark == std::string::npos ? "US" : locale.substr(mark + 1, 2);
}

std::string TimeZone() {
    tzset();
    return tzname[0];
}

std::string Model() {
    std::string model;
    // If the file cannot be read, the model stays empty.
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
    return model;
}

int MemoryMb() { return SDL_GetSystemRAM(); }

std::string Id() {
    constexpr const char* kKey = "deviceId";
    if (Store::GetString(kKey).empty()) {
        std::random_device random;
        // Four numbers of 8 hexadecimal digits each, padded with zeros, make 32 characters.
        Store::SetString(kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Store::GetString(kKey);
}

std::string AppVersion() { return HENFALL_VERSION; }

}  // namespace hf::Device
