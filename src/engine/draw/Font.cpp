/*
 * Turns text into placed glyphs, and glyphs into coverage bitmaps. Each font opens its file twice,
 * in FreeType to look up and render and in HarfBuzz to shape, so a glyph number from shaping can
 * be passed straight to rendering by the same font. The FreeType library is shared by all faces
 * and never closed, so the static fonts can still release theirs at exit.
 */
#include "engine/draw/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <stdexcept>

#include "platform/Paths.h"

namespace hf {
namespace {

std::filesystem::path FontFile(const std::string& name) { return Paths::Baked() / "fonts" / name; }

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType does not start");
        return made;
    }();
    return library;
}

// Replaces the glyph with the outer border of its stroke. The radius is in 64ths of a pixel, so
// 1.5 pixels become 96. If no stroker can be made, the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, FT_Fixed(pixels * 64.f), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

Font::Font(const std::string& name) {
    const auto file = FontFile(name);
    if (FT_New_Face(Library(), file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read the font " + file.string());
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(blob, 0);
    shaper = hb_font_create(tables);
    // The font holds its own reference to the face, and the face to the blob, so destroying the
    // font later frees all three.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

Font& Font::Main(FontWeight weight) {
    // Both weights load at the first call, whichever it asks for.
    static Font semiBold("body"), extraBold("title");
    return weight == FontWeight::ExtraBold ? extraBold : semiBold;
}

// ASCII skips the lookup and never falls back. A character that neither font has gets the main
// one.
Font& Font::For(char32_t character, FontWeight weight) {
    Font& main = Main(weight);
    if (character < 0x80 || main.Has(character)) return main;
    static const bool hasFallback = std::filesystem::exists(FontFile("fallback"));
    if (!hasFallback) return main;
    static Font fallback("fallback");
    return fallback.Has(character) ? fallback : main;
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face, character) != 0; }

std::vector<Font::Shaped> Font::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster and comes back as `character`: a ligature of characters 2
    // and 3 reports 2.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz's default scale is the face's units per em, so an advance of 500 in 1000 units
    // becomes 0.5.
    const float em = face->units_per_EM;
    std::vector<Shaped> shaped;
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, float(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

Font::Bitmap Font::Render(unsigned glyph, int emPixels, float outlinePixels) {
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(emPixels)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outlinePixels > 0.f) Grow(shape, outlinePixels);
    Bitmap bitmap;
    // Success replaces `shape` with the bitmap glyph and failure leaves the outline, so the one
    // release below fits both.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
        bitmap = {int(rendered.bitmap.width), int(rendered.bitmap.rows), rendered.left, rendered.top, {}};
        for (int y = 0; y < bitmap.height; ++y) {
            // Rows may be padded to `pitch` bytes; only `width` of each are copied, so `coverage`
            // is tightly packed.
            const std::uint8_t* row = rendered.bitmap.buffer + y * rendered.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
        }
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace hf
