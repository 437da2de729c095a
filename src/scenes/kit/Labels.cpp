/*
 * Turns words and a `Style` into text widgets. `AddLabel` looks the style up in `kFonts`, builds
 * the engine's text style with `StyleOf` and then chooses between fixed text and a language key. A
 * key is handed to a `LocalTextFormLanguage` component, which supplies the text.
 */
#include "scenes/kit/Labels.h"

#include "core/texts/LocalLabel.h"

namespace hf {
namespace {

constexpr float kSmallestText = 22.f;
constexpr float kLineHeight = 1.4f;  // With room for Vietnamese accents.

// Rows are found by the number of the `Style`, so a new style needs a row at the same position.
struct FontLook {
    float size;
    float outline;
    bool capitals;
    Color color;
};

// In the order of `Style`.
constexpr FontLook kFonts[] = {
    {54.f, 5.f, true, kWhite},      {36.f, 4.f, true, kWhite},
    {26.f, 3.f, true, kSkyText},    {64.f, 6.f, false, Color::Hex(0xfff1a0)},
    {32.f, 3.5f, false, kWhite},    {30.f, 0.f, false, kWhite},
    {24.f, 0.f, false, kQuietText},
};

TextStyle StyleOf(Style kind) {
    const FontLook& look = kFonts[int(kind)];
    TextStyle style;
    style.size = look.size;
    style.minSize = kSmallestText;
    style.outline = look.outline;
    // Outlined styles get the heavier weight.
    style.weight = look.outline > 0.f ? FontWeight::ExtraBold : FontWeight::SemiBold;
    if (kind == Style::Figure) style.bottomColor = Color::Hex(0xf59a16);
    return style;
}

}  // namespace

Words Plain(std::string text) {
    Words words;
    words.text = std::move(text);
    return words;
}

Widget<Text> AddLabel(Object& parent, const Words& words, Style kind, Vec2 box) {
    const FontLook& look = kFonts[int(kind)];
    // A height of 0 becomes one line of the style's own size: 30 x 1.4 = 42 for `Body`. A later
    // `FontSize` does not change the box.
    if (box.y == 0.f) box.y = look.size * kLineHeight;
    const auto label = AddWidget<Text>(parent, "Label", box, words.isKey ? "" : words.text, StyleOf(kind));
    if (words.isKey) {
        // Switched off until it knows its key, in case the parent is already running.
        label.object.SetActive(false);
        auto& local = label.object.Add<LocalTextFormLanguage>();
        local.name = words.text;
        // Capitals are applied only here, so plain text keeps its letters as given even in a style
        // with capitals.
        local.isUpper = look.capitals;
        label.object.SetActive(true);
    }
    return label.Tint(look.color);
}

Widget<Image> AddRibbon(Object& parent, const Words& words, Hue hue, float width) {
    const auto ribbon = AddPicture(parent, Hued("ribbon", hue), {width, 128.f}, "Ribbon");
    // The words get 170 less than the ribbon's width, which keeps them off its ends: 430 of 600.
    AddLabel(ribbon, words, Style::Title, {width - 170.f, 76.f}).At(0.f, 10.f);
    return ribbon;
}

}  // namespace hf
