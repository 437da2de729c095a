#include "Eyes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace hf::seeing {
namespace {

// Pixels are looked at on a grid of this pitch.
constexpr int kPitch = 2;
// A step of brightness between neighbours of the grid that the soft sky never makes.
constexpr int kEdgeStep = 45;
// The fewest grid cells of a thing: less is a star or a spark.
constexpr int kFewestShotCells = 25, kFewestBodyCells = 30;
// In world units: a star is smaller, an enemy or a drumstick larger.
constexpr float kSmallestBody = 0.3f;
// The score, the pause button, the lives and the bomb, as shares of the window: what shows there is no enemy.
constexpr std::array<std::array<float, 4>, 5> kHud{{{0.f, 0.f, 0.14f, 0.08f},
                                                    {0.33f, 0.f, 0.67f, 0.08f},
                                                    {0.8f, 0.f, 1.f, 0.05f},
                                                    {0.f, 0.935f, 0.17f, 1.f},
                                                    {0.72f, 0.93f, 1.f, 1.f}}};

struct Grid {
    int width = 0, height = 0;
    std::vector<unsigned char> cells;

    unsigned char& operator()(int x, int y) { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    unsigned char operator()(int x, int y) const { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

int Brightness(std::uint32_t pixel) { return (2 * Red(pixel) + 5 * Green(pixel) + Blue(pixel)) / 8; }

// The halo's pink, alone or over a dark or blue sky: red well above green, blue between a third of red and red.
bool IsPink(std::uint32_t pixel) {
    const int r = Red(pixel), g = Green(pixel), b = Blue(pixel);
    return r >= 90 && r - g >= 45 && 2 * g <= r && 20 * b >= 7 * r && 20 * b <= 21 * r;
}

bool Near(std::uint32_t pixel, int r, int g, int b, int tolerance) {
    return std::abs(Red(pixel) - r) <= tolerance && std::abs(Green(pixel) - g) <= tolerance &&
           std::abs(Blue(pixel) - b) <= tolerance;
}

// The pause button's blue face and white bars, at its place in the top left corner.
bool PauseButtonShows(const Frame& frame) {
    const float scale = float(frame.width) / 540.f;
    const auto pixel = [&](float x, float y) { return frame.At(int(x * scale), int(y * scale)); };
    if (frame.width < 100 || frame.height < 100) return false;
    return Near(pixel(25, 40), 46, 152, 240, 40) && Near(pixel(34, 40), 231, 235, 251, 30) &&
           Near(pixel(41, 40), 47, 152, 241, 40) && Near(pixel(49, 40), 231, 235, 251, 30);
}

// The heart beside the lives at the bottom left: a row of one strong colour, unlike the
// ground beside it, which a screen that covers play dims. It shows while the first
// level's guide hides the pause button.
bool HeartShows(const Frame& frame) {
    const float scale = float(frame.width) / 540.f;
    const auto pixel = [&](float x, float y) { return frame.At(int(x * scale), int(y * scale)); };
    if (frame.width < 100 || frame.height < 100) return false;
    const std::uint32_t face = pixel(32, 922);
    const int strength =
        std::max({Red(face), Green(face), Blue(face)}) - std::min({Red(face), Green(face), Blue(face)});
    return strength > 100 && Near(pixel(24, 922), Red(face), Green(face), Blue(face), 8) &&
           Near(pixel(40, 922), Red(face), Green(face), Blue(face), 8) &&
           !Near(pixel(8, 922), Red(face), Green(face), Blue(face), 60);
}

// A bubble's rim, blue for a present and green for a power-up, just inside both sides of its box on the middle row.
bool InBubble(const Frame& frame, const Field& field, const Sighting& thing) {
    const Vec2 size = thing.box.Size();
    if (std::min(size.x, size.y) < 0.45f || std::max(size.x, size.y) > 1.f || size.x > 1.35f * size.y ||
        size.y > 1.35f * size.x) {
        return false;
    }
    const Vec2 left = field.ToPixel({thing.box.min.x, thing.centre.y});
    const Vec2 right = field.ToPixel({thing.box.max.x, thing.centre.y});
    const int row = std::clamp(int(left.y), 0, frame.height - 1);
    const auto rimWithin = [&](int from, int step) {
        for (int i = 0; i < 16; ++i) {
            const int x = std::clamp(from + i * step, 0, frame.width - 1);
            const std::uint32_t pixel = frame.At(x, row);
            if (Near(pixel, 47, 153, 241, 25) || Near(pixel, 79, 194, 59, 25)) return true;
        }
        return false;
    };
    return rimWithin(int(left.x), 1) && rimWithin(int(right.x), -1);
}

// Sets each cell that is next to a set one.
Grid Widened(const Grid& grid) {
    Grid wide = grid;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (!grid(x, y)) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < grid.width && ny < grid.height) wide(nx, ny) = 1;
                }
            }
        }
    }
    return wide;
}

// Each group of touching cells that is large enough becomes a sighting. Clears the grid.
void Gather(Grid& grid, int fewest, Sighting::Kind kind, const Field& field, std::vector<Sighting>& into) {
    std::vector<std::pair<int, int>> stack, group;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (!grid(x, y)) continue;
            group.clear();
            stack.assign(1, {x, y});
            grid(x, y) = 0;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                group.emplace_back(cx, cy);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = cx + dx, ny = cy + dy;
                        if (nx < 0 || ny < 0 || nx >= grid.width || ny >= grid.height || !grid(nx, ny)) continue;
                        grid(nx, ny) = 0;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            if (int(group.size()) < fewest) continue;

            // The mean and spread of the cells give the centre, the longest direction and the extent along it.
            double sx = 0, sy = 0;
            int minX = grid.width, minY = grid.height, maxX = 0, maxY = 0;
            for (const auto& [cx, cy] : group) {
                sx += cx, sy += cy;
                minX = std::min(minX, cx), maxX = std::max(maxX, cx);
                minY = std::min(minY, cy), maxY = std::max(maxY, cy);
            }
            const double n = double(group.size()), mx = sx / n, my = sy / n;
            double xx = 0, yy = 0, xy = 0;
            for (const auto& [cx, cy] : group) {
                xx += (cx - mx) * (cx - mx), yy += (cy - my) * (cy - my), xy += (cx - mx) * (cy - my);
            }
            xx /= n, yy /= n, xy /= n;
            const double middle = (xx + yy) / 2, spread = std::sqrt((xx - yy) * (xx - yy) / 4 + xy * xy);
            const double major = middle + spread, minor = std::max(0.0, middle - spread);
            const double angle = 0.5 * std::atan2(2 * xy, xx - yy);

            const Vec2 share = Vec2{float(mx), float(my)} / Vec2{float(grid.width), float(grid.height)};
            if (std::ranges::any_of(kHud, [&](const auto& r) {
                    return share.x >= r[0] && share.y >= r[1] && share.x <= r[2] && share.y <= r[3];
                })) {
                continue;
            }
            const float cell = float(kPitch) / field.pixelsPerUnit;
            Sighting sighting{.kind = kind};
            sighting.centre = field.ToWorld(Vec2{float(mx), float(my)} * float(kPitch));
            const Vec2 topLeft = field.ToWorld(Vec2{float(minX), float(minY)} * float(kPitch));
            const Vec2 bottomRight = field.ToWorld(Vec2{float(maxX + 1), float(maxY + 1)} * float(kPitch));
            sighting.box = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
            // Rows run down the screen, and y runs up the field.
            sighting.axis = {float(std::cos(angle)), -float(std::sin(angle))};
            sighting.length = float(2 * std::sqrt(3 * major) + 1) * cell;
            sighting.thickness = float(2 * std::sqrt(3 * minor) + 1) * cell;
            // Stars twinkle with sharp points, but they are small.
            const Vec2 size = sighting.box.Size();
            if (kind == Sighting::Kind::Body && std::max(size.x, size.y) < kSmallestBody) continue;
            into.push_back(sighting);
        }
    }
}

}  // namespace

std::string ScreenName(const Frame& frame) {
    if (frame.width < 100 || frame.height < 100) return "other";
    if (PauseButtonShows(frame) || HeartShows(frame)) return "play";
    const auto pixel = [&](float x, float y) {
        return frame.At(int(x / 540.f * float(frame.width)), int(y / 960.f * float(frame.height)));
    };
    const auto bright = [&](float x, float y) { return Brightness(pixel(x, y)) > 150; };
    // The underline of "No, thanks", where the pop-up that has one puts it.
    for (int y = 600; y < 760; ++y) {
        if (!Near(pixel(270, float(y)), 91, 121, 169, 14) || !Near(pixel(240, float(y)), 91, 121, 169, 14)) continue;
        if (y < 660) return "rating";
        return y < 718 ? "gift" : "revive";
    }
    // The rating's golden banner; its link comes a moment later.
    if (Near(pixel(110, 270), 255, 220, 116, 20) && Near(pixel(430, 270), 255, 220, 116, 20)) return "rating";
    if (bright(480, 800) && bright(330, 800)) return "results";
    // The first defeat's tip lights only the green upgrade button, and dims the replay beside it.
    if (Near(pixel(150, 800), 161, 228, 128, 25) && !bright(480, 800)) return "upgrade";
    if (bright(160, 815) && bright(380, 815) && !bright(480, 815)) return "notice";
    return "other";
}

Field Field::Of(int width, int height) {
    return {.pixelsPerUnit = float(height) / 10.f, .centre = {float(width) / 2.f, float(height) / 2.f}};
}

Sight Look(const Frame& frame) {
    Sight sight{.playing = PauseButtonShows(frame) || HeartShows(frame)};
    const Field field = Field::Of(frame.width, frame.height);
    Grid pink{frame.width / kPitch, frame.height / kPitch, {}};
    pink.cells.assign(std::size_t(pink.width) * std::size_t(pink.height), 0);
    Grid edges = pink;
    std::vector<int> brightness(pink.cells.size());
    for (int y = 0; y < pink.height; ++y) {
        for (int x = 0; x < pink.width; ++x) {
            const std::uint32_t pixel = frame.At(x * kPitch, y * kPitch);
            pink(x, y) = IsPink(pixel);
            brightness[std::size_t(y) * std::size_t(pink.width) + std::size_t(x)] = Brightness(pixel);
        }
    }
    for (int y = 0; y + 1 < edges.height; ++y) {
        for (int x = 0; x + 1 < edges.width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(edges.width) + std::size_t(x);
            const int here = brightness[at];
            edges(x, y) = std::abs(here - brightness[at + 1]) > kEdgeStep ||
                          std::abs(here - brightness[at + std::size_t(edges.width)]) > kEdgeStep;
        }
    }
    // An egg's own outline lies inside its halo: what is near pink is part of a shot.
    const Grid nearPink = Widened(Widened(pink));
    for (std::size_t i = 0; i < edges.cells.size(); ++i) edges.cells[i] = edges.cells[i] && !nearPink.cells[i];
    Grid bodies = Widened(edges);

    Gather(pink, kFewestShotCells, Sighting::Kind::Shot, field, sight.things);
    Gather(bodies, kFewestBodyCells, Sighting::Kind::Body, field, sight.things);
    for (Sighting& thing : sight.things) {
        if (thing.kind == Sighting::Kind::Body && InBubble(frame, field, thing)) thing.kind = Sighting::Kind::Prize;
    }
    return sight;
}

}  // namespace hf::seeing
