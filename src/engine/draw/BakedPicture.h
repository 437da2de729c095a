#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// What the picture baker writes and the game reads. A baked sheet is `<sheet>.pixels`, a run of zstd frames of
// premultiplied RGBA rows, and the index has one line for each picture. Pictures are compressed one by one, so that the
// first use of one costs its own pixels and not its page's.
namespace hf {

inline constexpr const char* kPictureIndexName = "index.txt";
// Pixels around each image, which filtering may read.
inline constexpr int kImagePadding = 2;
// Every page keeps this square at its top left for plain white.
inline constexpr int kWhiteBlockSize = 4;
// Graphics cards take 4096 x 4096; the rows left over are for glyphs.
inline constexpr int kMaxPageWidth = 4096, kMaxPageHeight = 3072;

// A picture at one resolution.
struct BakedImage {
    int width = 0, height = 0;         // Without the padding.
    int x = 0, y = 0;                  // Of the padded image on its page.
    std::size_t offset = 0, size = 0;  // In the sheet's pixel file.

    int PaddedWidth() const { return width + 2 * kImagePadding; }
    int PaddedHeight() const { return height + 2 * kImagePadding; }
};

// A rectangle of a picture's full-size image, in its pixels from the top left, up to but excluding `right` and
// `bottom`. Together they hold every pixel that filtering can make visible; those marked opaque show nothing behind
// them, however the image is filtered at its full size or half of it. What a rectangle touching the image's edge holds
// goes on beyond that edge.
struct HullRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool opaque = false;
};

struct BakedPicture {
    std::string name;
    std::string atlas;
    int page = 0;                  // Of its full size, within its atlas.
    int reducedPage = 0;           // Of its reductions.
    std::array<float, 4> box{};    // x, y, width and height around the pivot, y down.
    std::array<float, 4> slice{};  // Left, top, right, bottom.
    // True: the padding repeats the edge, for tiles and panels. False: it is clear.
    bool extruded = false;
    // Full size first, then each at half the size of the one before.
    std::vector<BakedImage> images;
    // What shows of it. Empty: draw the whole rectangle.
    std::vector<HullRect> hull;
    // How far what shows reaches from the centre of its full-size image, in its pixels, in each sector of its fan
    // (engine/draw/Fan.h), from its start. Empty where a fan would leave out little.
    std::vector<std::uint16_t> reach;
    int fanStart = 0;

    std::string Sheet() const { return name.substr(0, name.find('/')); }
};

inline std::ostream& operator<<(std::ostream& out, const BakedPicture& picture) {
    out << picture.name << ' ' << picture.atlas << ' ' << picture.page << ' ' << picture.reducedPage;
    for (float value : picture.box) out << ' ' << value;
    for (float value : picture.slice) out << ' ' << value;
    out << ' ' << picture.extruded << ' ' << picture.images.size();
    for (const BakedImage& image : picture.images) {
        out << ' ' << image.width << ' ' << image.height << ' ' << image.x << ' ' << image.y << ' ' << image.offset
            << ' ' << image.size;
    }
    out << ' ' << picture.hull.size();
    for (const HullRect& rect : picture.hull) {
        out << ' ' << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << ' ' << rect.opaque;
    }
    out << ' ' << picture.reach.size() << ' ' << picture.fanStart;
    for (std::uint16_t far : picture.reach) out << ' ' << far;
    return out << '\n';
}

inline std::istream& operator>>(std::istream& in, BakedPicture& picture) {
    in >> picture.name >> picture.atlas >> picture.page >> picture.reducedPage;
    for (float& value : picture.box) in >> value;
    for (float& value : picture.slice) in >> value;
    std::size_t count = 0;
    in >> picture.extruded >> count;
    picture.images.clear();
    for (BakedImage image; count > 0; --count) {
        if (!(in >> image.width >> image.height >> image.x >> image.y >> image.offset >> image.size)) break;
        picture.images.push_back(image);
    }
    picture.hull.clear();
    in >> count;
    for (HullRect rect; count > 0; --count) {
        if (!(in >> rect.left >> rect.top >> rect.right >> rect.bottom >> rect.opaque)) break;
        picture.hull.push_back(rect);
    }
    picture.reach.clear();
    in >> count >> picture.fanStart;
    for (std::uint16_t far = 0; count > 0 && in >> far; --count) picture.reach.push_back(far);
    return in;
}

}  // namespace hf
