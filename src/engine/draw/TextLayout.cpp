#include "engine/draw/TextLayout.h"

#include <utf8proc.h>

#include <algorithm>

#include "engine/draw/Font.h"

namespace hf {
namespace {

constexpr float kLineHeight = 1.18f;  // Ems: room for the stacked accents of Vietnamese.
constexpr float kItalicSlant = 0.2f;
constexpr float kFitSlack = 0.5f;  // Canvas units.

// Removes and returns the first character; a malformed byte reads as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         utf8proc_ssize_t(text.size()), &character);
    text.remove_prefix(length > 0 ? std::size_t(length) : 1);
    return length > 0 ? char32_t(character) : U'\uFFFD';
}

void Append(std::string& text, char32_t character) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(character), bytes));
}

// Removes a leading colour tag and applies it to the open spans. Anything else that looks like a tag is text.
bool TakeTag(std::string_view& text, std::vector<Color>& spans) {
    const auto end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return false;
    std::string tag(text.substr(1, end - 1));
    std::erase(tag, '"');
    for (char& letter : tag) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    constexpr std::string_view kOpening = "color=";
    if (tag == "/color") {
        if (!spans.empty()) spans.pop_back();
    } else if (const auto color =
                   tag.starts_with(kOpening) ? Color::Parse(tag.substr(kOpening.size())) : std::nullopt) {
        spans.push_back(*color);
    } else {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

struct Characters {
    std::u32string text;
    std::vector<std::optional<Color>> colors;
};

Characters Decode(std::string_view text) {
    Characters decoded;
    std::vector<Color> spans;
    while (!text.empty()) {
        if (TakeTag(text, spans)) continue;
        const char32_t character = TakeCharacter(text);
        if (character == '\r') continue;
        decoded.text += character == '\t' ? U' ' : character;
        decoded.colors.push_back(spans.empty() ? std::nullopt : std::optional(spans.back()));
    }
    return decoded;
}

struct Glyph : Font::Shaped {
    Font* font;
    char32_t code;

    bool IsBlank() const { return code == ' ' || code == '\n'; }
    // Japanese is written without spaces, and a line may begin at any kana or ideograph.
    bool MayBeginLine() const { return code >= 0x3040 && code <= 0x9fff; }
};

std::vector<Glyph> Shape(std::u32string_view text, FontWeight weight) {
    std::vector<Glyph> glyphs;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        Font& font = Font::For(text[begin], weight);
        while (end < text.size() && &Font::For(text[end], weight) == &font) ++end;
        for (Font::Shaped shaped : font.Shape(text.substr(begin, end - begin))) {
            shaped.character += begin;
            glyphs.push_back({shaped, &font, text[shaped.character]});
        }
    }
    return glyphs;
}

struct Row {
    std::size_t begin, end;
    float width;  // Ems, without the blanks at its end.
};

// Breaks at line feeds, and between words to stay within `limit` ems, if that is above 0. A word is never cut.
std::vector<Row> BreakRows(const std::vector<Glyph>& glyphs, float limit) {
    std::vector<Row> rows{{0, 0, 0.f}};
    Row untilBreak = rows.back();
    float pen = 0.f;
    for (std::size_t i = 0; i < glyphs.size();) {
        const Glyph& glyph = glyphs[i];
        Row& row = rows.back();
        if (row.width > 0.f && (glyphs[i - 1].IsBlank() || glyph.MayBeginLine())) untilBreak = row;
        const bool tooLong = limit > 0.f && !glyph.IsBlank() && pen + glyph.advance > limit && untilBreak.width > 0.f;
        if (tooLong || glyph.code == '\n') {
            if (tooLong) row = untilBreak;
            i = tooLong ? row.end : i + 1;
            untilBreak = rows.emplace_back(Row{i, i, 0.f});
            pen = 0.f;
            continue;
        }
        pen += glyph.advance;
        if (!glyph.IsBlank()) row.width = pen;
        row.end = ++i;
    }
    return rows;
}

Vec2 SizeOf(const std::vector<Row>& rows, const TextStyle& style) {
    const float width = std::ranges::max(rows, {}, &Row::width).width;
    return Vec2{width, 1.f + float(rows.size() - 1) * kLineHeight * style.lineSpacing} * style.size;
}

// Where a span of `length` begins in a box side centred on 0; `share` is 0 at the low end and 1 at the high one.
float Aligned(float length, float side, float share) { return -side / 2.f + (side - length) * share; }

// Glyphs are rendered at a few sizes only, so that a growing pop-up does not render new ones on every frame. Small
// text is rendered larger than it shows, which keeps it sharp at any position between pixels.
int RenderedSize(float shownPixels) {
    const float wanted = shownPixels * (shownPixels < 32.f ? 1.4f : 1.f);
    for (int size : {24, 32, 45, 64, 90, 128}) {
        if (float(size) >= wanted) return size;
    }
    return 180;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& wantedStyle, Vec2 box) : style(wantedStyle) {
    const Characters characters = Decode(text);
    if (characters.text.empty() || style.size <= 0.f) return;
    const std::vector<Glyph> glyphs = Shape(characters.text, style.weight);

    std::vector<Row> rows;
    while (true) {
        rows = BreakRows(glyphs, style.wrap && box.x > 0.f ? (box.x + kFitSlack / 2.f) / style.size : 0.f);
        size = SizeOf(rows, style);
        overflows = (box.x > 0.f && size.x > box.x + kFitSlack) || (box.y > 0.f && size.y > box.y + kFitSlack);
        if (!overflows || style.minSize <= 0.f || style.size <= style.minSize) break;
        style.size = std::max(style.minSize, style.size - 1.f);
    }

    const float shareX = float(style.align) / 2.f, shareY = 1.f - float(style.verticalAlign) / 2.f;
    bounds.min = {Aligned(size.x, box.x, shareX), Aligned(size.y, box.y, shareY)};
    bounds.max = bounds.min + size;
    // Capitals sit in the middle of their row, whatever the font says of its ascent.
    float baseline = bounds.max.y - style.size * (1.f + Font::kCapitalHeight) / 2.f;
    for (const Row& row : rows) {
        Vec2 pen{Aligned(row.width * style.size, box.x, shareX), baseline};
        for (std::size_t i = row.begin; i < row.end; ++i) {
            const Glyph& glyph = glyphs[i];
            if (!glyph.IsBlank()) {
                letters.push_back(
                    {glyph.font, glyph.glyph, pen + glyph.offset * style.size, characters.colors[glyph.character]});
            }
            pen.x += glyph.advance * style.size;
        }
        baseline -= style.size * kLineHeight * style.lineSpacing;
    }
}

void TextLayout::Draw(Painter& painter, const Transform& transform, Color color) const {
    const Vec2 reach(style.size / 2.f + style.outline);
    if (letters.empty() || !painter.IsVisible(transform.Bounds({bounds.min - reach, bounds.max + reach}))) return;
    const int emPixels = RenderedSize(style.size * painter.PixelsPerUnit(transform));
    const float slant = style.italic ? kItalicSlant * style.size : 0.f;
    const auto draw = [&](const Letter& letter, int outlineQuarters, Color base, Color top) {
        // Leaning about the capitals' middle keeps centred text centred.
        const Transform em{
            {style.size, 0.f}, {slant, style.size}, letter.pen - Vec2{slant * Font::kCapitalHeight / 2.f, 0.f}};
        painter.DrawGlyph({letter.font, letter.glyph, emPixels, outlineQuarters}, transform * em, base, top);
    };

    if (style.outline > 0.f) {
        // The outline lies under the letters too, so it fades faster than they do, or they would turn muddy.
        const float shown = color.a * painter.opacity;
        const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * shown);
        const int quarters = std::max(1, int(std::lround(4.f * style.outline / style.size * float(emPixels))));
        for (const Letter& letter : letters) draw(letter, quarters, ink, ink);
    }
    for (const Letter& letter : letters) {
        const Color top = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        const bool shades = style.bottomColor && !letter.color;
        draw(letter, 0, shades ? style.bottomColor->WithAlpha(style.bottomColor->a * color.a) : top, top);
    }
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    while (!text.empty()) Append(upper, char32_t(utf8proc_toupper(utf8proc_int32_t(TakeCharacter(text)))));
    return upper;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (char32_t character : Decode(text).text) Append(plain, character);
    return plain;
}

}  // namespace hf
