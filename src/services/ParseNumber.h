#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace hf {

// The number that the whole text spells, if it spells one.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace hf
