#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "Baker.h"
#include "engine/draw/BakedPicture.h"

namespace hf {
namespace {

using Pictures = std::vector<BakedPicture*>;

// Atlases of large pictures that the menus show both large and small, and seldom beside the kit: their full sizes and
// their reductions go on pages of their own, so that a screen that shows them small loads only the smaller page. In
// other atlases a picture and its reductions share a page, so that pictures shown at different sizes share a batch.
// Their full sizes, each shown alone, take small pages, so that a pop-up that shows one makes little of a page.
const std::set<std::string, std::less<>> kReducedApart{"portraits", "shop", "rewards"};
constexpr int kSmallPageSide = 1024;

// Packs the rectangles into a page of this size, after the white block, and says whether all found room.
bool Pack(std::vector<stbrp_rect>& rects, int width, int height) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context packer;
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_rect white{0, kWhiteBlockSize, kWhiteBlockSize, 0, 0, 0};
    stbrp_pack_rects(&packer, &white, 1);
    return stbrp_pack_rects(&packer, rects.data(), int(rects.size())) == 1;
}

// The pixels of the page that the packed rectangles reach.
long long Reach(const std::vector<stbrp_rect>& rects) {
    int width = kWhiteBlockSize, height = kWhiteBlockSize;
    for (const stbrp_rect& rect : rects) {
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    return static_cast<long long>(width) * height;
}

// Places as many pictures as fit on one page, each with all its reductions, and returns the others. When all fit, the
// page takes the one of a few widths that leaves it smallest, since a page is made whole on the graphics card.
Pictures FillPage(const Pictures& pictures, int page, int mostWidth = kMaxPageWidth, int mostHeight = kMaxPageHeight) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    int widest = kWhiteBlockSize;
    for (const BakedPicture* picture : pictures) {
        for (const BakedImage& image : picture->images) {
            rects.push_back({0, image.PaddedWidth(), image.PaddedHeight(), 0, 0, 0});
            area += image.PaddedWidth() * image.PaddedHeight();
            widest = std::max(widest, image.PaddedWidth());
        }
    }
    // First about as wide as a square page would be. Pages end at their last picture, so the height needs no choosing.
    const int most = std::max(widest, mostWidth);
    if (Pack(rects, std::clamp(int(std::sqrt(area * 1.5)), widest, most), mostHeight)) {
        constexpr int kTries = 24;
        std::vector<stbrp_rect> best = rects, tried = rects;
        for (int step = 0; step <= kTries; ++step) {
            const int other = widest + (most - widest) * step / kTries;
            if (Pack(tried, other, mostHeight) && Reach(tried) < Reach(best)) best = tried;
        }
        rects = best;
    }

    Pictures left;
    auto rect = rects.begin();
    for (BakedPicture* picture : pictures) {
        // The page is full: a picture does without the reductions that found no room.
        std::size_t placed = 0;
        while (placed < picture->images.size() && rect[std::ptrdiff_t(placed)].was_packed) ++placed;
        for (BakedImage& image : picture->images) {
            image.x = rect->x;
            image.y = rect->y;
            ++rect;
        }
        picture->page = picture->reducedPage = page;
        if (placed == 0) {
            left.push_back(picture);
        } else {
            picture->images.resize(placed);
        }
    }
    if (left.size() == pictures.size()) throw std::runtime_error(left.front()->name + " fits on no page");
    return left;
}

}  // namespace

void PackAtlases(const std::vector<std::filesystem::path>& lists, const std::filesystem::path& folder) {
    std::vector<BakedPicture> all;
    for (const auto& list : lists) {
        std::ifstream in(list);
        if (!in) throw std::runtime_error("cannot read " + list.string());
        all.insert(all.end(), std::istream_iterator<BakedPicture>(in), {});
    }

    // Pictures that share their pixels share their place.
    std::map<std::pair<std::string, std::size_t>, const BakedPicture*> owners;
    const auto pixelsOf = [](const BakedPicture& picture) {
        return std::pair(picture.Sheet(), picture.images.front().offset);
    };
    std::map<std::string, Pictures> atlases;
    for (BakedPicture& picture : all) {
        if (owners.emplace(pixelsOf(picture), &picture).second) atlases[picture.atlas].push_back(&picture);
    }
    for (auto& [name, pictures] : atlases) {
        if (!kReducedApart.contains(name)) {
            for (int page = 0; !pictures.empty(); ++page) pictures = FillPage(pictures, page);
            continue;
        }
        std::vector<BakedPicture> fulls, reductions;
        fulls.reserve(pictures.size());
        reductions.reserve(pictures.size());
        for (const BakedPicture* picture : pictures) {
            fulls.push_back(*picture);
            fulls.back().images.resize(1);
            if (picture->images.size() < 2) continue;
            reductions.push_back(*picture);
            reductions.back().images.erase(reductions.back().images.begin());
        }
        int page = 0;
        for (auto& part : {&fulls, &reductions}) {
            const int side = part == &fulls ? kSmallPageSide : kMaxPageWidth;
            Pictures left;
            for (BakedPicture& picture : *part) left.push_back(&picture);
            while (!left.empty()) left = FillPage(left, page++, side, std::min(side, kMaxPageHeight));
        }
        auto reduced = reductions.begin();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            BakedPicture& picture = *pictures[i];
            picture.page = picture.reducedPage = fulls[i].page;
            const bool hasReductions = picture.images.size() > 1;
            picture.images.resize(1);
            picture.images.front() = fulls[i].images.front();
            if (!hasReductions) continue;
            picture.reducedPage = reduced->page;
            picture.images.insert(picture.images.end(), reduced->images.begin(), reduced->images.end());
            ++reduced;
        }
    }

    std::filesystem::create_directories(folder);
    std::ofstream index(folder / kPictureIndexName);
    for (const BakedPicture& picture : all) {
        BakedPicture placed = *owners.at(pixelsOf(picture));
        placed.name = picture.name;
        index << placed;
    }
    if (!index.flush()) throw std::runtime_error("cannot write to " + folder.string());
}

}  // namespace hf
