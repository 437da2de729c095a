#pragma once

#include <string>

#include "scenes/kit/Hues.h"
#include "scenes/kit/Widget.h"

namespace hf {

// What a label says. A string is a key of the language sheets, and the label follows the language. `{}` is for a label
// that a behaviour writes.
struct Words {
    Words() = default;
    Words(std::string key) : text(std::move(key)), isKey(true) {}
    Words(const char* key) : Words(std::string(key)) {}

    std::string text;
    bool isKey = false;
};

// Words that are the same in every language: a number, a price.
Words Plain(std::string text);

enum class Style {
    Title,    // 54, outlined, in capitals.
    Heading,  // 36, outlined, in capitals.
    Caption,  // 26, sky blue, in capitals: names what is below it.
    Figure,   // 64, gold: the one big number.
    Value,    // 32, outlined: amounts and names.
    Body,     // 30: sentences.
    Small,    // 24, quiet: notes.
};

// Text that wraps in its box and shrinks to fit it, but not below 22. A height of 0 is one line.
Widget<Text> AddLabel(Object& parent, const Words& words, Style kind = Style::Body, Vec2 box = {540.f, 0.f});

// A screen's title on a ribbon. It has a `Label`.
Widget<Image> AddRibbon(Object& parent, const Words& words, Hue hue = Hue::Red, float width = 600.f);

}  // namespace hf
