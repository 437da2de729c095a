/*
 * Bakes the drawings of one sheet into a file of compressed pixels and a list that tells where in
 * it each picture's images lie. For every body not met before, Bake rasterises the drawing, and
 * Append writes its full size and then its halved reductions to the pixel file. Offsets are
 * positions in that one stream, so the images are written strictly one after another.
 */
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <tuple>

#include "Baker.h"
#include "Raster.h"
#include "engine/draw/BakedPicture.h"

namespace hf {
namespace {

// The renderer has no mipmaps, so a picture that may be shown small brings its own reductions.
bool WantsReduction(const Raster& raster, std::size_t imagesSoFar) {
    // The full size counts as the first image, so there are at most three reductions. A raster of
    // 100 x 60 brings 50 x 30 and 25 x 15, and stops there because 15 is below 24. One of more
    // than 1,048,576 pixels gets none.
    return imagesSoFar < 4 && std::min(raster.width, raster.height) >= 24 && raster.width * raster.height <= 1 << 20;
}

BakedImage Append(std::ostream& out, const Raster& raster, bool extrude) {
    const auto bytes = raster.Padded(kImagePadding, extrude);
    std::vector<char> packed(ZSTD_compressBound(bytes.size()));
    BakedImage image{.width = raster.width, .height = raster.height, .offset = std::size_t(out.tellp())};
    image.size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), 1);
    // The result is either a size or an error code, so it is checked before it serves as a length.
    if (ZSTD_isError(image.size)) throw std::runtime_error(ZSTD_getErrorName(image.size));
    out.write(packed.data(), std::streamsize(image.size));
    return image;
}

BakedPicture Bake(const Drawing& drawing, std::ostream& pixels) {
    Raster raster = Raster::Of(drawing);
    BakedPicture picture;
    picture.box = {float(raster.box.x), float(raster.box.y), float(raster.box.width), float(raster.box.height)};
    if (drawing.slice) std::ranges::copy(*drawing.slice, picture.slice.begin());
    picture.extruded = drawing.box || drawing.slice;
    picture.images.push_back(Append(pixels, raster, picture.extruded));
    picture.hull = raster.Hull(picture.extruded);
    // A panel is drawn in slices, never whole.
    if (!drawing.slice) std::tie(picture.reach, picture.fanStart) = raster.Reach();
    while (WantsReduction(raster, picture.images.size())) {
        raster = raster.Halved();
        picture.images.push_back(Append(pixels, raster, picture.extruded));
    }
    return picture;
}

}  // namespace

void BakeSheet(const Sheet& sheet, const std::filesystem::path& source, const std::filesystem::path& folder) {
    const std::string name = source.stem();
    const std::string folderAtlas = std::filesystem::absolute(source).parent_path().filename();
    std::filesystem::create_directories(folder);
    std::ofstream pixels(folder / (name + ".pixels"), std::ios::binary);
    std::vector<BakedPicture> pictures;
    std::map<std::string, std::size_t> byBody;  // A skin that changes nothing shares its pixels.
    for (const Drawing& drawing : sheet.Drawings()) {
        // The index is the place this picture is about to take; for a known body emplace keeps the
        // earlier index, and that picture is copied and renamed.
        const auto [known, isNew] = byBody.emplace(drawing.body, pictures.size());
        BakedPicture picture = isNew ? Bake(drawing, pixels) : pictures[known->second];
        picture.name = name + "/" + drawing.name;
        picture.atlas = drawing.atlas.empty() ? folderAtlas : drawing.atlas;
        pictures.push_back(std::move(picture));
    }
    std::ofstream list(folder / (name + ".list"));
    for (const BakedPicture& picture : pictures) list << picture;
    // Earlier writes go unchecked, so a failure of any of them surfaces here.
    if (!pixels.flush() || !list.flush()) throw std::runtime_error("cannot write to " + folder.string());
}

}  // namespace hf
