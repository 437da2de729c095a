/*
 * Reads the index of baked pictures once, and the pixels of a single image on demand. The index
 * gives each picture its bounds, its pages and a run of image numbers, and sizes each page to hold
 * its images. Fans are made when first asked for and kept with their picture.
 */
#include "engine/draw/PictureData.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/Paths.h"

namespace hf {
namespace {

std::filesystem::path BakedFile(const std::string& name) { return Paths::Baked() / "pictures" / name; }

PictureIndex ReadIndex() {
    const auto file = BakedFile(kPictureIndexName);
    std::ifstream in(file);
    PictureIndex index;
    std::map<std::pair<std::string, int>, std::size_t> pageNumbers;
    // Pages are numbered in order of first mention, so pictures that name the same atlas and page
    // share one entry.
    const auto pageNumber = [&](const std::string& atlas, int page) {
        const auto [number, isNew] = pageNumbers.emplace(std::pair(atlas, page), index.pages.size());
        if (isNew) index.pages.push_back({atlas});
        return number->second;
    };
    for (BakedPicture baked; in >> baked;) {
        const std::size_t full = pageNumber(baked.atlas, baked.page),
                          reduced = pageNumber(baked.atlas, baked.reducedPage);
        // The box has y down from the pivot and the bounds have y up: y -30 with height 40 becomes
        // -10 to 30.
        const auto [x, y, width, height] = baked.box;
        PictureData& data =
            index.pictures[baked.name] = {baked, {{x, -y - height}, {x + width, -y}}, full, reduced, index.imageCount};
        if (!baked.hull.empty() && !baked.images.empty()) {
            double held = 0;
            for (const HullRect& rect : baked.hull) held += double(rect.right - rect.left) * (rect.bottom - rect.top);
            data.hullShare = float(held / (double(baked.images[0].width) * baked.images[0].height));
            const HullRect& first = baked.hull.front();
            // One opaque rectangle over the whole image; only then may `DrawHull` draw from a
            // reduction.
            data.opaque = baked.hull.size() == 1 && first.opaque && first.left == 0 && first.top == 0 &&
                          first.right == baked.images[0].width && first.bottom == baked.images[0].height;
        }
        for (std::size_t level = 0; level < baked.images.size(); ++level) {
            const BakedImage& image = baked.images[level];
            AtlasPage& page = index.pages[data.PageOf(level)];
            page.width = std::max(page.width, image.x + image.PaddedWidth());
            page.height = std::max(page.height, image.y + image.PaddedHeight());
        }
        // Raised only after the picture has stored the old count as the start of its run.
        index.imageCount += baked.images.size();
    }
    // Reading also stops at a malformed entry or a file that did not open; neither of these
    // reaches the end of the file.
    if (!in.eof()) throw std::runtime_error("cannot read the picture index " + file.string());

    // Comes after all baked pages, so their numbers stay as given; each cell of its grid gets an
    // image number.
    index.decodedPage = index.pages.size();
    index.pages.push_back(
        {"decoded", kDecodedColumns * kDecodedCell, kWhiteBlockSize + kDecodedColumns * kDecodedCell});
    index.firstDecodedImage = index.imageCount;
    index.imageCount += kDecodedColumns * kDecodedColumns;
    return index;
}

}  // namespace

// The result lives in the store, which a later call may clear, so use it before asking for
// another. `DrawFan` keeps the best merge, not its shape, and asks again.
const FanShape& PictureData::Fan(int merge, const Rect& within) const {
    const auto made = std::ranges::find_if(fans, [&](const MadeFan& fan) {
        return fan.merge == merge && fan.within.min == within.min && fan.within.max == within.max;
    });
    if (made != fans.end()) return made->shape;
    // Every merge for each of the two rectangles that it is drawn within, whole or with a texel around it.
    if (fans.size() >= 2 * kFanMerges.size()) fans.clear();
    const BakedImage& full = baked.images.at(0);
    return fans
        .emplace_back(within, merge, MakeFan(baked.reach, baked.fanStart, full.width, full.height, merge, within))
        .shape;
}

const PictureIndex& PictureIndex::Get() {
    // Read at the first call; if that throws, the next call tries again.
    static const PictureIndex index = ReadIndex();
    return index;
}

std::vector<std::uint8_t> PictureData::ReadPixels(std::size_t level) const {
    // Decoded pixels are held in memory and returned for whichever level is asked.
    if (!decoded.empty()) return decoded;
    const BakedImage& image = baked.images.at(level);
    const auto file = BakedFile(baked.Sheet() + ".pixels");
    std::vector<char> packed(image.size);
    std::ifstream in(file, std::ios::binary);
    in.seekg(std::streamoff(image.offset)).read(packed.data(), std::streamsize(packed.size()));
    std::vector<std::uint8_t> pixels(std::size_t(image.PaddedWidth() * image.PaddedHeight()) * 4);
    // On failure zstd returns an error code that does not match the expected size, so one
    // comparison catches both corrupt and short data.
    if (!in || ZSTD_decompress(pixels.data(), pixels.size(), packed.data(), packed.size()) != pixels.size()) {
        throw std::runtime_error("cannot read the picture " + baked.name + " from " + file.string());
    }
    return pixels;
}

}  // namespace hf
