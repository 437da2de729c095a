#include "Raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "engine/draw/Fan.h"

namespace hf {
namespace {

// A pixel of at most this alpha may be left out: it changes what is behind it by at most that many levels, since its
// colours, premultiplied, are no more than its alpha.
constexpr std::uint32_t kUnseenAlpha = 2;
// How many pixels around a point filtering the full size reads.
constexpr int kReach = 1;

constexpr double kLongestSide = 2880;  // Pixels. A larger picture is baked less densely.

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void Check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Svg Parse(const std::string& text) {
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    Check(error);
    return svg;
}

// The outlines' bounds, which a blur may exceed.
Box RoughBounds(const Drawing& drawing) {
    // A tiny viewport, since measuring renders each translucent or filtered group over all of it.
    constexpr int kSide = 16;
    const Svg svg = Parse(drawing.Document({0, 0, kSide, kSide}, kSide, kSide));
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, &logical, &error);
    Check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

double FittingDensity(const Drawing& drawing, const Box& box) {
    return std::min(drawing.density, kLongestSide / std::max({box.width, box.height, 1.0}));
}

Raster Render(const Drawing& drawing, const Box& box, double density) {
    Raster raster{std::max(1, int(std::lround(box.width * density))),
                  std::max(1, int(std::lround(box.height * density))),
                  {},
                  box};
    raster.pixels.resize(std::size_t(raster.width * raster.height));
    const Svg svg = Parse(drawing.Document(box, raster.width, raster.height));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(raster.width), double(raster.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(svg.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    Check(error);
    return raster;
}

// Widens a box to whole pixels, so that the pivot lies on a pixel's corner.
Box Snapped(const Box& box, double density) {
    const double left = std::floor(box.x * density), top = std::floor(box.y * density);
    const double right = std::ceil((box.x + box.width) * density), bottom = std::ceil((box.y + box.height) * density);
    return {left / density, top / density, (right - left) / density, (bottom - top) / density};
}

// The pixels from (left, top) up to but excluding (right, bottom).
struct Extent {
    int left, top, right, bottom;
};

Extent InkOf(const Raster& raster) {
    Extent ink{raster.width, raster.height, 0, 0};
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (raster.At(x, y) == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    if (ink.right == 0) throw std::runtime_error("it has no ink; an empty picture needs a data-box");
    return ink;
}

Raster Cropped(const Raster& raster, const Extent& to, double density) {
    Raster cropped{to.right - to.left, to.bottom - to.top, {}, {}};
    cropped.box = {raster.box.x + to.left / density, raster.box.y + to.top / density, cropped.width / density,
                   cropped.height / density};
    for (int y = to.top; y < to.bottom; ++y) {
        const auto row = raster.pixels.begin() + y * raster.width;
        cropped.pixels.insert(cropped.pixels.end(), row + to.left, row + to.right);
    }
    return cropped;
}

Raster RenderInk(const Drawing& drawing) {
    const Box rough = RoughBounds(drawing);
    const bool filtered = drawing.body.find("<filter") != std::string::npos;
    for (double margin = filtered ? 32 : 4;; margin *= 4) {
        const double density = FittingDensity(drawing, rough.Grown(margin));
        const Raster raster = Render(drawing, Snapped(rough.Grown(margin), density), density);
        const Extent ink = InkOf(raster);
        const bool whole = ink.left > 0 && ink.top > 0 && ink.right < raster.width && ink.bottom < raster.height;
        if (whole) return Cropped(raster, ink, density);
        if (margin > 500) throw std::runtime_error("its ink has no end; give it a data-box");
    }
}

}  // namespace

Raster Raster::Of(const Drawing& drawing) {
    try {
        return drawing.box ? Render(drawing, *drawing.box, FittingDensity(drawing, *drawing.box)) : RenderInk(drawing);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("picture \"{}\": {}", drawing.name, error.what()));
    }
}

Raster Raster::Halved() const {
    Raster half{(width + 1) / 2, (height + 1) / 2, {}, box};
    half.pixels.resize(std::size_t(half.width * half.height));
    stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(pixels.data()), width, height, 0,
                               reinterpret_cast<unsigned char*>(half.pixels.data()), half.width, half.height, 0, 4,
                               STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return half;
}

std::vector<HullRect> Raster::Hull(bool extrude) const {
    // Cells are kept or left out whole: small ones hug the ink closely, and a large picture has larger ones, so that
    // its rectangles stay few. A cell takes in the pixels around it that filtering the full size reads.
    const int cell = std::clamp(std::max(width, height) / 32, 4, 32);
    enum Kind : std::uint8_t { kUnseen, kTranslucent, kOpaque };

    const auto alphaAt = [&](int x, int y) -> std::uint32_t {
        const int nearX = std::clamp(x, 0, width - 1), nearY = std::clamp(y, 0, height - 1);
        return extrude || (nearX == x && nearY == y) ? At(nearX, nearY) >> 24 : 0;
    };
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    const auto kindOf = [&](int column, int row) {
        std::uint32_t least = 255, most = 0;
        for (int y = row * cell - kReach; y < std::min(height, (row + 1) * cell) + kReach; ++y) {
            for (int x = column * cell - kReach; x < std::min(width, (column + 1) * cell) + kReach; ++x) {
                const std::uint32_t alpha = alphaAt(x, y);
                least = std::min(least, alpha);
                most = std::max(most, alpha);
            }
        }
        return least == 255 ? kOpaque : most > kUnseenAlpha ? kTranslucent : kUnseen;
    };

    // Runs of one kind along each row of cells, each joined to the rectangle above that has the same extent.
    std::vector<HullRect> rects;
    std::vector<std::size_t> open, stillOpen;  // Rectangles that reach the row above.
    std::vector<std::uint8_t> kinds(std::size_t(columns), kUnseen);
    for (int row = 0; row < rows; ++row) {
        const int top = row * cell, bottom = std::min(height, top + cell);
        for (int column = 0; column < columns; ++column) kinds[std::size_t(column)] = kindOf(column, row);
        stillOpen.clear();
        for (int column = 0; column < columns;) {
            const std::uint8_t kind = kinds[std::size_t(column)];
            int end = column + 1;
            while (end < columns && kinds[std::size_t(end)] == kind) ++end;
            if (kind != kUnseen) {
                const HullRect run{column * cell, top, std::min(width, end * cell), bottom, kind == kOpaque};
                const auto above = std::ranges::find_if(open, [&](std::size_t at) {
                    return rects[at].left == run.left && rects[at].right == run.right && rects[at].opaque == run.opaque;
                });
                if (above != open.end()) {
                    rects[*above].bottom = bottom;
                    stillOpen.push_back(*above);
                } else {
                    stillOpen.push_back(rects.size());
                    rects.push_back(run);
                }
            }
            column = end;
        }
        std::swap(open, stillOpen);
    }
    return rects;
}

std::vector<std::uint8_t> Raster::Padded(int padding, bool extrude) const {
    std::vector<std::uint8_t> bytes(std::size_t(width + 2 * padding) * std::size_t(height + 2 * padding) * 4);
    auto out = bytes.begin();
    for (int y = -padding; y < height + padding; ++y) {
        for (int x = -padding; x < width + padding; ++x) {
            const int nearX = std::clamp(x, 0, width - 1), nearY = std::clamp(y, 0, height - 1);
            const std::uint32_t pixel = extrude || (nearX == x && nearY == y) ? At(nearX, nearY) : 0;
            for (int shift : {16, 8, 0, 24}) *out++ = std::uint8_t(pixel >> shift);
        }
    }
    return bytes;
}

std::pair<std::vector<std::uint16_t>, int> Raster::Reach() const {
    // A pixel can show where filtering reads a pixel around it that is seen; beyond the edge, where the quad may take
    // in a pixel of padding, the same holds of the pixels along it.
    const int across = width + 2 * kReach, down = height + 2 * kReach;
    std::vector<std::uint8_t> seen(std::size_t(across) * std::size_t(down), 0);
    const auto shows = [&](int x, int y) -> std::uint8_t& {
        return seen[std::size_t(y + kReach) * std::size_t(across) + std::size_t(x + kReach)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((At(x, y) >> 24) <= kUnseenAlpha) continue;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) shows(x + dx, y + dy) = 1;
            }
        }
    }
    const auto isSeen = [&](int x, int y) {
        return x >= -kReach && y >= -kReach && x < width + kReach && y < height + kReach && shows(x, y);
    };
    // The farthest point of what shows within a sector lies on its outline, so only the pixels along it are measured:
    // each with its farthest corner, in every sector that it spans.
    struct Edge {
        double reach, from, to;  // Its angles; from 0 to 2 pi around a pixel over the centre.
    };
    std::vector<Edge> edges;
    const double centreX = width / 2.0, centreY = height / 2.0;
    for (int y = -kReach; y < height + kReach; ++y) {
        for (int x = -kReach; x < width + kReach; ++x) {
            if (!isSeen(x, y)) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy) {
                for (int dx = -1; dx <= 1 && !edge; ++dx) edge = !isSeen(x + dx, y + dy);
            }
            if (!edge) continue;
            // Its square, y up from the bottom left, about the centre.
            const double left = x - centreX, right = left + 1.0, bottom = height - y - 1 - centreY, top = bottom + 1.0;
            const double reach = std::sqrt(std::max(left * left, right * right) + std::max(bottom * bottom, top * top));
            if (left <= 0.0 && right >= 0.0 && bottom <= 0.0 && top >= 0.0) {
                edges.push_back({reach, 0.0, 2.0 * std::numbers::pi});
                continue;
            }
            const double middle = std::atan2((bottom + top) / 2.0, (left + right) / 2.0);
            double least = 0.0, most = 0.0;
            for (const auto& [cx, cy] : {std::pair{left, bottom}, {right, bottom}, {left, top}, {right, top}}) {
                const double off = std::remainder(std::atan2(cy, cx) - middle, 2.0 * std::numbers::pi);
                least = std::min(least, off);
                most = std::max(most, off);
            }
            edges.push_back({reach, middle + least, middle + most});
        }
    }
    const Rect within{{-1.f, -1.f}, {float(width + 1), float(height + 1)}};
    std::vector<std::uint16_t> best;
    int bestStart = 0;
    float leastArea = 0.9f * within.Size().x * within.Size().y;
    for (int start = 0; start < kFanStarts; ++start) {
        std::vector<double> farthest(kFanSectors, 0.0);
        for (const Edge& edge : edges) {
            if (edge.to - edge.from >= 2.0 * std::numbers::pi) {
                for (double& far : farthest) far = std::max(far, edge.reach);
                continue;
            }
            const int first = FanSector(edge.from, start), last = FanSector(edge.to, start);
            for (int sector = first;; sector = (sector + 1) % kFanSectors) {
                farthest[std::size_t(sector)] = std::max(farthest[std::size_t(sector)], edge.reach);
                if (sector == last) break;
            }
        }
        std::vector<std::uint16_t> reach(kFanSectors);
        for (std::size_t sector = 0; sector < reach.size(); ++sector) {
            reach[sector] = farthest[sector] > 0.0 ? std::uint16_t(std::ceil(farthest[sector] + 0.5)) : 0;
        }
        // Kept only where the finest fan leaves out a tenth of the picture or more.
        const float area = MakeFan(reach, start, width, height, 1, within).area;
        if (area < leastArea) {
            leastArea = area;
            best = std::move(reach);
            bestStart = start;
        }
    }
    return {best, bestStart};
}

}  // namespace hf
