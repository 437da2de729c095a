#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text. None of it depends on the locale.
namespace hf {

// The nearest integer; a half goes to the even neighbour.
int RoundToInt(float value);

// The pattern "#,##0" of scores, amounts and prices: "1,234,567".
std::string Grouped(std::int64_t value);
// A float must be rounded or truncated first, on purpose.
std::string Grouped(float) = delete;
inline std::string Grouped(int value) { return Grouped(std::int64_t{value}); }

// The nearest integer to a wider sum: as large, or as small, as an integer goes.
inline int SaturatedInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// At most seven significant digits, and no trailing zeros: "12", "0.99".
std::string DecimalText(float value);

// Nothing unless the whole text, apart from spaces around it, is one number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace hf
