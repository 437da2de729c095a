#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/draw/Picture.h"

namespace hf {

// Gold is for a screen's one main action, green to confirm or buy, blue to move about, violet for videos and gems, red
// for danger, grey for what can't be had, and indigo for what stays in the background.
enum class Hue { Gold, Green, Blue, Violet, Red, Grey, Indigo };

// A picture of the kit that comes in every hue: "button", "card", "bar" or "ribbon".
inline Picture Hued(const std::string& shape, Hue hue) {
    constexpr const char* kNames[] = {"gold", "green", "blue", "violet", "red", "grey", "indigo"};
    return "hued/" + shape + "." + kNames[int(hue)];
}

// Colours for text.
inline constexpr Color kSkyText = Color::Hex(0x9fe9ff), kGoldText = Color::Hex(0xffd84a);
inline constexpr Color kGreenText = Color::Hex(0xa8f06a), kRedText = Color::Hex(0xff8080);
inline constexpr Color kQuietText = Color::Hex(0xb4addf);

}  // namespace hf
