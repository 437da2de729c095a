/*
 * Rounds, formats and parses numbers, with one template behind both parsers.
 */
#include "core/util/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace hf {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end rejects "12x". `from_chars` accepts "inf" and "nan" for a float, so these
    // are refused separately; an empty text is already an error.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// `lrint` follows the rounding mode, by default to even: 2.5 gives 2, and 3.5 gives 4.
int RoundToInt(float value) { return int(std::lrint(value)); }

std::string Grouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // "-1234567" gets commas at 5 and then 2, giving "-1,234,567". Stopping at the first digit
    // keeps "-123" from becoming "-,123".
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(std::size_t(at), 1, ',');
    return text;
}

std::string DecimalText(float value) { return fmt::format("{:.7g}", value); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace hf
