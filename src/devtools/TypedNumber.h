#pragma once

#include <spdlog/spdlog.h>

#include <limits>
#include <optional>

#include "core/util/Numbers.h"
#include "engine/ui/Controls.h"

namespace hf {

// The whole number in a field. For other text, or a number out of range, it logs `what` and gives nothing.
inline std::optional<int> TypedNumber(const TextField& field, const char* what,
                                      int lowest = std::numeric_limits<int>::min(),
                                      int highest = std::numeric_limits<int>::max()) {
    const auto number = ParseInt(field.text);
    if (number && *number >= lowest && *number <= highest) return number;
    spdlog::warn("cheat panel: \"{}\" is no valid {}", field.text, what);
    return {};
}

}  // namespace hf
