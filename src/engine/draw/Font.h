#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/TextLayout.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace hf {

// A typeface. It is shaped by HarfBuzz and rendered by FreeType directly, because SDL2_ttf gives neither the kerning of
// single glyphs nor measures that stay the same at every window size. Lengths are ems unless they say pixels.
class Font {
public:
    static constexpr float kCapitalHeight = 0.68f;

    struct Shaped {
        unsigned glyph;
        std::size_t character;  // The first one that it stands for.
        float advance;
        Vec2 offset;
    };
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;  // Pixels from the pen, y up.
        std::vector<std::uint8_t> coverage;
    };

    // The face of this weight, or the fallback when only that has the character. Faces load on first use.
    static Font& For(char32_t character, FontWeight weight);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    std::vector<Shaped> Shape(std::u32string_view text) const;
    // The glyph at `emPixels` to the em, grown by `outlinePixels` all round.
    Bitmap Render(unsigned glyph, int emPixels, float outlinePixels);

private:
    explicit Font(const std::string& name);
    static Font& Main(FontWeight weight);
    bool Has(char32_t character) const;

    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
};

// One rendering of a glyph.
struct GlyphKey {
    Font* font;
    unsigned glyph;
    int emPixels;
    int outlineQuarters;  // Quarters of a pixel.

    auto operator<=>(const GlyphKey&) const = default;
};

}  // namespace hf
