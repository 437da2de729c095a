#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/BakedPicture.h"

namespace hf {

// One texture's worth of an atlas.
struct AtlasPage {
    std::string atlas;
    int width = kWhiteBlockSize, height = kWhiteBlockSize;
};

struct PictureData {
    BakedPicture baked;
    Rect bounds;
    std::size_t page = 0;        // Among the pages of all atlases.
    std::size_t firstImage = 0;  // Among the images of all pictures.

    // The padded, premultiplied RGBA pixels of one of its images.
    std::vector<std::uint8_t> ReadPixels(std::size_t level) const;
};

// The index of the baked pictures, read on first use.
struct PictureIndex {
    std::map<std::string, PictureData, std::less<>> pictures;
    std::vector<AtlasPage> pages;
    std::size_t imageCount = 0;

    static const PictureIndex& Get();
};

}  // namespace hf
