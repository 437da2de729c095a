#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Painter.h"

namespace hf {

class Font;

enum class FontWeight { SemiBold, ExtraBold };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Lengths are canvas units.
struct TextStyle {
    float size = 30.f;
    // Above 0, the text shrinks as far as this to fit its box.
    float minSize = 0.f;
    FontWeight weight = FontWeight::SemiBold;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool italic = false;
    float lineSpacing = 1.f;
    float outline = 0.f;
    Color outlineColor = Color::Hex(0x1b1038);
    // Letters shade down to this colour.
    std::optional<Color> bottomColor;

    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text, with line breaks and `<color=...>` spans, set in a box. Measuring needs no renderer.
class TextLayout {
public:
    TextLayout() = default;
    // A box side of 0 sets no limit, and the text is aligned on the box's centre line.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    // The size of the set text.
    Vec2 Size() const { return size; }
    bool Overflows() const { return overflows; }
    // `transform` takes the box, centred on the origin, to the world.
    void Draw(Painter& painter, const Transform& transform, Color color) const;

private:
    struct Letter {
        Font* font;
        unsigned glyph;
        Vec2 pen;
        std::optional<Color> color;  // Of its span.
    };

    std::vector<Letter> letters;
    TextStyle style;  // With the size that fitted.
    Vec2 size{};
    Rect bounds;
    bool overflows = false;
};

// Upper case for any script.
std::string ToUpper(std::string_view text);
// The text as it is read, without its colour tags.
std::string WithoutTags(std::string_view text);

}  // namespace hf
