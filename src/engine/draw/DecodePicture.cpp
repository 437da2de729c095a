/*
 * Turns the bytes of a PNG or JPEG file into a picture with a cell of its own on the page for
 * decoded pictures. Decode looks the name up first; for a new name the size in the header is
 * checked, the image is stretched to a fixed square and premultiplied, and InCell describes where
 * that square belongs. Results stay in a static map, whose size gives the next free cell.
 */
#include <SDL_image.h>

#include <memory>

#include "engine/draw/Picture.h"
#include "engine/draw/PictureData.h"

namespace hf {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr unsigned kLargestSide = 1024;

// Big-endian; 0 beyond the end.
unsigned NumberAt(std::string_view file, std::size_t at, std::size_t length) {
    unsigned number = 0;
    if (at + length > file.size()) return 0;
    for (const unsigned char byte : file.substr(at, length)) number = number << 8 | byte;
    return number;
}

// The longer side that the header claims, or 0. A small file can claim gigabytes of pixels.
unsigned ClaimedSide(std::string_view file) {
    if (file.starts_with("\x89PNG") && file.size() > 24 && file.substr(12, 4) == "IHDR")
        return std::max(NumberAt(file, 16, 4), NumberAt(file, 20, 4));
    if (!file.starts_with("\xff\xd8")) return 0;
    // A segment's length counts its own two bytes but not the marker's two: from 2, a length of 16
    // leads to 20. Past the end NumberAt gives 0, which ends the walk.
    for (std::size_t at = 2; NumberAt(file, at, 1) == 0xff; at += 2 + NumberAt(file, at + 2, 2)) {
        const unsigned marker = NumberAt(file, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) return std::max(NumberAt(file, at + 5, 2), NumberAt(file, at + 7, 2));
    }
    return 0;
}

// The padded, premultiplied square; empty if the file cannot be read.
std::vector<std::uint8_t> DecodeSquare(std::string_view file) {
    const unsigned side = ClaimedSide(file);
    if (side == 0 || side > kLargestSide) return {};
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1), SDL_FreeSurface);
    if (!loaded) return {};
    const Surface source(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);

    std::vector<std::uint8_t> pixels(kDecodedCell * kDecodedCell * 4);
    // SDL draws straight into `pixels` and neither copies nor frees them, so the vector has to
    // outlive this surface.
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kDecodedCell, kDecodedCell, 32,
                                                            kDecodedCell * 4, SDL_PIXELFORMAT_RGBA32),
                         SDL_FreeSurface);
    const SDL_Rect inside{kImagePadding, kImagePadding, kDecodedSide, kDecodedSide};
    // The stretch needs both surfaces in the same 32-bit format, and it does not keep proportions.
    // The border outside `inside` stays zero, thus transparent.
    if (!source || !target || SDL_SoftStretchLinear(source.get(), nullptr, target.get(), &inside) != 0) return {};
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // A red of 200 at alpha 128 becomes 100, rounded down.
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = std::uint8_t(pixels[c] * pixels[i + 3] / 255);
    }
    return pixels;
}

PictureData InCell(int cell, const std::string& name, std::vector<std::uint8_t> pixels) {
    const PictureIndex& index = PictureIndex::Get();
    PictureData picture;
    picture.baked.name = name;
    picture.baked.images = {{kDecodedSide, kDecodedSide, cell % kDecodedColumns * kDecodedCell,
                             kWhiteBlockSize + cell / kDecodedColumns * kDecodedCell}};
    picture.bounds = {Vec2(-kDecodedSide / 2.f), Vec2(kDecodedSide / 2.f)};
    picture.page = picture.reducedPage = index.decodedPage;
    picture.firstImage = index.firstDecodedImage + std::size_t(cell);
    picture.decoded = std::move(pixels);
    return picture;
}

}  // namespace

Picture Picture::Decode(const std::string& name, std::string_view file) {
    static std::map<std::string, PictureData> decoded;
    if (!decoded.contains(name)) {
        const int cell = int(decoded.size());
        auto pixels = DecodeSquare(file);
        // A file that fails is not stored, so it takes no cell and is tried again on the next
        // call.
        if (pixels.empty() || cell == kDecodedColumns * kDecodedColumns) return {};
        decoded[name] = InCell(cell, name, std::move(pixels));
    }
    Picture picture;
    // Map entries stay where they are as others are added, so this pointer remains good.
    picture.data = &decoded[name];
    return picture;
}

}  // namespace hf
