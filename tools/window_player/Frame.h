#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hf::seeing {

// A picture of the game's window: rows from the top, one 0xRRGGBB value a pixel.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

inline int Red(std::uint32_t pixel) { return int(pixel >> 16 & 0xff); }
inline int Green(std::uint32_t pixel) { return int(pixel >> 8 & 0xff); }
inline int Blue(std::uint32_t pixel) { return int(pixel & 0xff); }

// Binary PPM (P6), which netpbm turns into PNG and back. Both throw on a file that they cannot use.
Frame ReadPpm(const std::string& path);
void WritePpm(const Frame& frame, const std::string& path);

}  // namespace hf::seeing
