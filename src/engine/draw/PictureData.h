#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/BakedPicture.h"
#include "engine/draw/Fan.h"

namespace hf {

// Icons that are decoded at run time share one page, in a grid of squares.
inline constexpr int kDecodedSide = 192, kDecodedColumns = 6;
inline constexpr int kDecodedCell = kDecodedSide + 2 * kImagePadding;

// One texture's worth of an atlas.
struct AtlasPage {
    std::string atlas;
    int width = kWhiteBlockSize, height = kWhiteBlockSize;
};

struct PictureData {
    BakedPicture baked;
    Rect bounds;
    std::size_t page = 0;                 // Of its full size, among the pages of all atlases.
    std::size_t reducedPage = 0;          // Of its reductions.
    std::size_t firstImage = 0;           // Among the images of all pictures.
    std::vector<std::uint8_t> decoded{};  // The pixels of a picture that was not baked.
    float hullShare = 1.f;                // Of the full size's pixels, what its hull holds.
    // Its hull is one opaque rectangle over the whole image, so that none of its images lets anything through.
    bool opaque = false;

    std::size_t PageOf(std::size_t level) const { return level == 0 ? page : reducedPage; }
    // Its fan with `merge` sectors as one, cut to `within` of its full size's pixels, y up; made on first use, and
    // good until the next call.
    const FanShape& Fan(int merge, const Rect& within) const;
    // The padded, premultiplied RGBA pixels of one of its images.
    std::vector<std::uint8_t> ReadPixels(std::size_t level) const;

    // What `Fan` made.
    struct MadeFan {
        Rect within;
        int merge = 0;
        FanShape shape;
    };
    mutable std::vector<MadeFan> fans{};
};

// The index of the baked pictures, read on first use.
struct PictureIndex {
    std::map<std::string, PictureData, std::less<>> pictures;
    std::vector<AtlasPage> pages;
    std::size_t imageCount = 0;
    std::size_t decodedPage = 0, firstDecodedImage = 0;

    static const PictureIndex& Get();
};

}  // namespace hf
