#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Sheet.h"
#include "engine/draw/BakedPicture.h"

namespace hf {

// Premultiplied pixels in cairo's order (0xAARRGGBB), and the part of the drawing that they show.
struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    Box box;

    // Renders a drawing, cropped to its box or else to its ink.
    static Raster Of(const Drawing& drawing);

    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
    Raster Halved() const;
    // RGBA bytes with a border that is clear or repeats the edge.
    std::vector<std::uint8_t> Padded(int padding, bool extrude) const;
    // The rectangles that hold what can show of it, in cells of a few pixels, the opaque ones apart. Beyond its edge
    // it is clear, or with `extrude` repeats the edge.
    std::vector<HullRect> Hull(bool extrude) const;
    // How far from its centre what filtering can make visible reaches, in pixels, rounded up, in each sector of its
    // fan (see engine/draw/Fan.h), and the start of the sectors that hug it best. Empty where a fan would leave out
    // too little to be worth drawing.
    std::pair<std::vector<std::uint16_t>, int> Reach() const;
};

}  // namespace hf
