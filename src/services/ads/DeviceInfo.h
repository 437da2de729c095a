#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace hf::DeviceInfo {

// Whether a device of this model and memory, in MB, is too weak for a banner.
inline bool IsWeakDevice(std::string_view deviceModel, int ram) {
    static constexpr std::array listWeakDevice{"realme C11",          "vivo 2015", "RMX3063",      "Redmi Go",
                                               "TECNO SPARK Go 2022", "RMX2185",   "vivo 2015_21", "Redmi 7",
                                               "realme C20",          "TECNO KG5", "TECNO KG5h"};
    if (ram >= 2048) return false;
    return ram < 1536 || std::ranges::any_of(listWeakDevice, [&](const char* name) {
               return deviceModel.find(name) != std::string_view::npos;
           });
}

}  // namespace hf::DeviceInfo
