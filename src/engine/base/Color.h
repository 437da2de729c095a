/*
 * Holds a colour as four floats, built from bytes or packed hex by dividing by 255. The arithmetic
 * works channel by channel, alpha included, and doesn't clamp, so a result can leave the range 0
 * to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hf {

// A colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, float(a) / 255.f};
    }
    // Bits above the lowest 24 are ignored: 0xffa500 gives the bytes 255, 165 and 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        return Bytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)).WithAlpha(alpha);
    }
    // Reads "#rgb", "#rrggbb", "#rrggbbaa" or a common colour's English name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
// Not quite the "grey" that `Parse` reads, which is 128 / 255, about 0.502, so the two compare
// unequal.
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color kClear{0.f, 0.f, 0.f, 0.f};

}  // namespace hf
