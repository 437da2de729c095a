/*
 * Builds fans of quads with MakeFan and checks them by sampling: at each point, Holding counts the
 * triangles around it. One test feeds made-up reaches, one per sector, and asks for cover without
 * overlap and without much waste. Another feeds the reaches baked with real pictures and asks that
 * no visible pixel near the outline is lost. Two smaller ones hold AreaWithin to areas worked out
 * by hand, and MakeFan to an empty result for unusable input. Points have y up while pixel rows
 * count down, so the baked test turns rows over.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/draw/Fan.h"
#include "engine/draw/PictureData.h"

namespace hf {
namespace {

// How many of the fan's triangles hold the point, more than `inside` within each (a share of it, from each edge),
// leaving out those of less than `flat` twice their area.
int Holding(const FanShape& fan, glm::dvec2 point, double inside = 1e-6, double flat = 1e-9) {
    const auto cross = [](glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; };
    int holding = 0;
    for (const auto& quad : fan.quads) {
        // The diagonal from corner 0 to corner 2 splits the quad. Where two neighbouring corners
        // coincide, one of the triangles has no area, and the flat check drops it before anything
        // is divided by that area.
        for (const auto& [a, b, c] : {std::array{quad[0], quad[1], quad[2]}, std::array{quad[0], quad[2], quad[3]}}) {
            const glm::dvec2 pa(a), pb(b), pc(c);
            const double whole = cross(pb - pa, pc - pa);
            if (std::abs(whole) < flat) continue;
            // The shares of the triangle that lie opposite a and b; the third is what remains of
            // 1. Dividing by the signed area makes them positive inside for either winding. For
            // (0,0), (4,0), (0,4) and the point (1,1), whole is 16, u is 8 / 16 = 0.5, v is 4 / 16
            // = 0.25, and 0.25 is left.
            const double u = cross(pb - point, pc - point) / whole, v = cross(pc - point, pa - point) / whole;
            if (u > inside && v > inside && 1.0 - u - v > inside) ++holding;
        }
    }
    return holding;
}

TEST(FanTest, HoldsWhatReachesOutInEachSectorOnceWithinItsRectangleAndLeavesTheRestOut) {
    constexpr int kSide = 100;
    const glm::dvec2 centre{kSide / 2.0, kSide / 2.0};
    struct Case {
        const char* name;
        std::vector<std::uint16_t> reach;
        double mostArea;  // Of the rectangle, at the finest.
    };
    // The star reaches 48 in every fourth sector and nowhere else, which leaves empty sectors to
    // test. The lopsided shape reaches 70 in its first half, past the rectangle's sides, which lie
    // 51 from the centre.
    std::vector<std::uint16_t> star(kFanSectors, 0), lopsided(kFanSectors, 10);
    for (int sector = 0; sector < kFanSectors; sector += 4) star[std::size_t(sector)] = 48;
    for (int sector = 0; sector < kFanSectors / 2; ++sector) lopsided[std::size_t(sector)] = 70;
    // The bounds leave little slack: a disc of radius 40 covers about 5027 of the rectangle's 102
    // * 102 = 10404, a share of 0.48 against the 0.52 allowed.
    const Case cases[] = {{"a disc", std::vector<std::uint16_t>(kFanSectors, 40), 0.52},
                          {"a star", star, 0.18},
                          {"one side reaching past the rectangle", lopsided, 0.56}};
    const Rect within{{-1.f, -1.f}, {kSide + 1.f, kSide + 1.f}};
    for (const auto& [name, reach, mostArea] : cases) {
        for (const int start : {0, 3}) {
            for (const int merge : {1, 2, 4, 12}) {
                SCOPED_TRACE(std::string(name) + ", start " + std::to_string(start) + ", merged " +
                             std::to_string(merge));
                const FanShape fan = MakeFan(reach, start, kSide, kSide, merge, within);
                // An empty fan would pass the checks against overlap, so it ends the test here.
                ASSERT_FALSE(fan.quads.empty());
                for (const auto& quad : fan.quads) {
                    for (const Vec2 corner : quad) EXPECT_TRUE(within.Contains(corner)) << corner.x << ", " << corner.y;
                }
                if (merge == 1) {
                    EXPECT_LT(fan.area, mostArea * double(within.Size().x * within.Size().y));
                }
                // Points all around: within a sector's reach each lies in one triangle, and none in two anywhere.
                for (int step = 0; step < 720; ++step) {
                    // Rays half a degree apart, shifted by 0.37 of a step to keep them off whole
                    // and half degrees. A point exactly on an edge that two triangles share would
                    // count for neither.
                    const double angle = (step + 0.37) * std::numbers::pi / 360.0;
                    const int sector = FanSector(angle, start);
                    // The last distance is 74, beyond the rectangle's corners at about 72.1, so
                    // every ray also samples points outside it.
                    for (double distance = 0.5; distance < 75.0; distance += 1.5) {
                        const glm::dvec2 point = centre + distance * glm::dvec2(std::cos(angle), std::sin(angle));
                        const int holding = Holding(fan, point);
                        EXPECT_LE(holding, 1) << "at " << point.x << ", " << point.y;
                        constexpr double kClear = 0.01;
                        // Points within 0.01 of the border are not required to be held, since the
                        // cut corners are rounded to float. They still must not be held twice.
                        const bool inside = point.x > within.min.x + kClear && point.x < within.max.x - kClear &&
                                            point.y > within.min.y + kClear && point.y < within.max.y - kClear;
                        if (inside && distance < reach[std::size_t(sector)] - 0.01) {
                            EXPECT_EQ(holding, 1) << "at " << point.x << ", " << point.y;
                        }
                        if (merge == 1 && reach[std::size_t(sector)] == 0) {
                            // In a sector that nothing reaches, away from the sectors beside it.
                            const double from = FanAngle(sector, start), to = FanAngle(sector + 1, start);
                            // The remainder folds the difference into half a turn either way: 6.2
                            // and 0.1 are 0.18 apart, not 6.1. Times the distance, this is roughly
                            // the arc to the nearer edge of the sector: 0.05 at distance 30 gives
                            // 1.5 and is checked, at distance 10 it gives 0.5 and is not.
                            const double off = std::min(std::abs(std::remainder(angle - from, 2 * std::numbers::pi)),
                                                        std::abs(std::remainder(angle - to, 2 * std::numbers::pi)));
                            if (off * distance > 1.0) {
                                EXPECT_EQ(holding, 0) << "at " << point.x << ", " << point.y;
                            }
                        }
                    }
                }
            }
        }
    }
}

// Of each of these baked pictures, every point at which filtering reads a pixel that shows lies in its fan, cut to the
// picture or to it and the pixel of padding around it, at every merge.
TEST(FanTest, HoldsAllThatCanShowOfBakedPictures) {
    for (const char* name : {"kit/rays", "kit/glow", "title/ship", "title/logo", "mama/armR"}) {
        SCOPED_TRACE(name);
        const PictureData& data = PictureIndex::Get().pictures.at(name);
        ASSERT_FALSE(data.baked.reach.empty());
        const BakedImage& full = data.baked.images.at(0);
        const int width = full.width, height = full.height;
        const std::vector<std::uint8_t> pixels = data.ReadPixels(0);
        // Takes coordinates of the picture without its padding, with rows counted downwards.
        // Beyond the picture it returns 0, so that pixels on the picture's border count as outline
        // too.
        const auto alpha = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= width || y >= height) return 0;
            const auto at =
                std::size_t(y + kImagePadding) * std::size_t(full.PaddedWidth()) + std::size_t(x + kImagePadding);
            return int(pixels[at * 4 + 3]);
        };
        for (const Rect within :
             {Rect{{-1.f, -1.f}, {width + 1.f, height + 1.f}}, Rect{{}, {float(width), float(height)}}}) {
            for (const int merge : kFanMerges) {
                const FanShape fan = MakeFan(data.baked.reach, data.baked.fanStart, width, height, merge, within);
                // On an edge counts as held.
                const auto holds = [&](glm::dvec2 p) { return Holding(fan, p, -1e-9, 1e-12) > 0; };
                int missed = 0;
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        // Only a pixel that shows near the outline of what shows: the fan holds all between it and
                        // the centre.
                        if (alpha(x, y) <= 2) continue;
                        // Set when any pixel of the 5 by 5 around this one hardly shows. This
                        // keeps the costly sampling below to a thin band.
                        bool outline = false;
                        for (int dy = -2; dy <= 2; ++dy) {
                            for (int dx = -2; dx <= 2; ++dx) outline = outline || alpha(x + dx, y + dy) <= 2;
                        }
                        if (!outline) continue;
                        // What filtering reads it from: its pixel and the pixels around it, y up.
                        for (double up = 0.05; up < 3.0; up += 0.6) {
                            for (double across = 0.05; across < 3.0; across += 0.6) {
                                // Row y spans height - y - 1 to height - y once y points up, and
                                // the samples start one pixel lower and one to the left. For
                                // height 100 and row 0, the pixel spans 99 to 100 and the samples
                                // run from 98.05 to 100.45.
                                const glm::dvec2 p{x - 1 + across, height - y - 2 + up};
                                // The order matters: the counter goes up only for a point that is
                                // in the rectangle and not held, and after three misses a fan
                                // reports no more.
                                if (within.Contains(Vec2(p)) && !holds(p) && ++missed <= 3) {
                                    ADD_FAILURE() << "merged " << merge << " misses " << p.x << ", " << p.y;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(FanTest, CountsWhatAQuadCoversWithinARectangle) {
    const Rect within{{0.f, 0.f}, {10.f, 10.f}};
    struct Case {
        std::array<Vec2, 4> corners;
        double area;
    };
    // In turn: wholly inside; half cut off, 20 of 40; a diamond that touches the sides from
    // within; a diamond of area 200 that takes in the whole square, so 100; and a repeated corner,
    // which leaves a triangle of 6 * 6 / 2.
    for (const auto& [corners, area] : {Case{{{{1.f, 1.f}, {5.f, 1.f}, {5.f, 3.f}, {1.f, 3.f}}}, 8.0},
                                        Case{{{{-5.f, 0.f}, {5.f, 0.f}, {5.f, 4.f}, {-5.f, 4.f}}}, 20.0},
                                        Case{{{{5.f, 0.f}, {10.f, 5.f}, {5.f, 10.f}, {0.f, 5.f}}}, 50.0},
                                        Case{{{{5.f, -5.f}, {15.f, 5.f}, {5.f, 15.f}, {-5.f, 5.f}}}, 50.0 + 4 * 12.5},
                                        Case{{{{2.f, 2.f}, {8.f, 2.f}, {2.f, 8.f}, {2.f, 8.f}}}, 18.0}}) {
        EXPECT_NEAR(AreaWithin(corners, within), area, 1e-9) << corners[0].x << ", " << corners[0].y;
    }
}

// The three refusals are no reaches at all, a merge of 5, and a rectangle that starts at x = 6 and
// so leaves out the picture's centre at (5, 5).
TEST(FanTest, MakesNothingOfWhatItCannotUse) {
    const Rect within{{0.f, 0.f}, {10.f, 10.f}};
    EXPECT_TRUE(MakeFan({}, 0, 10, 10, 1, within).quads.empty());
    EXPECT_TRUE(MakeFan(std::vector<std::uint16_t>(kFanSectors, 3), 0, 10, 10, 5, within).quads.empty());
    EXPECT_TRUE(
        MakeFan(std::vector<std::uint16_t>(kFanSectors, 3), 0, 10, 10, 1, {{6.f, 0.f}, {10.f, 10.f}}).quads.empty());
}

}  // namespace
}  // namespace hf
