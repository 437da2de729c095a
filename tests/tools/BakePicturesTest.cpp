/*
 * Runs the bake_pictures program on small SVG sheets and checks the index it writes: boxes, skins,
 * slices, hulls, reach, page layout and messages. Bake writes the sheet into a temporary folder,
 * runs the two stages through a shell, and reads the index into a map that the tests query by
 * "hen/" and the group's id. A test that bakes more than once overwrites the sheet but keeps the
 * map's earlier entries.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numbers>
#include <set>

#include "engine/draw/BakedPicture.h"
#include "engine/draw/Fan.h"
#include "support/Programs.h"
#include "support/TempFolder.h"

namespace hf {
namespace {

using testing::ElementsAre;

class BakePicturesTest : public testing::Test {
protected:
    Outcome Bake(const std::string& content) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the program reads it.
        std::ofstream(folder.path / "hen.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg">)" << content << "</svg>";
        // Packing starts only if the sheet was baked, so a mistake in the sheet decides the exit
        // code. The first stage's error stream is joined to its output, where the tests look for
        // the messages.
        const Outcome outcome = RunShell("cd " + folder.path.string() +
                                         " && bake_pictures --sheet hen.svg . 2>&1 && bake_pictures --pack . hen.list");
        std::ifstream index(folder.path / kPictureIndexName);
        // Without an index the loop ends at once and adds nothing; a later at() on a missing name
        // then throws.
        for (BakedPicture picture; index >> picture;) pictures[picture.name] = picture;
        return outcome;
    }

    TempFolder folder;
    std::map<std::string, BakedPicture> pictures;
};

TEST_F(BakePicturesTest, CropsAroundThePivotAndBakesTheSkinsThatDiffer) {
    const Outcome outcome = Bake(R"svg(
        <defs><linearGradient id="plume.red" href="#red"/>
          <filter id="soft" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="20"/></filter></defs>
        <g id="wing" transform="translate(300 200)" data-skins="red blue">
          <rect x="-10" y="4" width="40" height="20" fill="url(#plume)"/></g>
        <g id="bar" data-box="0 0 80 40" data-slice="1 2 3 4" data-density="0.5"><circle r="3"/></g>
        <g id="glow"><circle r="30" filter="url(#soft)"/></g>)svg");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // The box is in the group's own coordinates: the translation by (300, 200) leaves no trace in
    // it.
    EXPECT_THAT(pictures["hen/wing"].box, ElementsAre(-10, 4, 40, 20));
    // A width of 40 units gives 60 pixels, so without a data-density there are 1.5 pixels to the
    // unit. The bar below asks for 0.5 and gets 40 pixels for its 80 units.
    EXPECT_EQ(pictures["hen/wing"].images.at(0).width, 60);
    // The sheet defines a red variant of the gradient but no blue one. Red therefore gets an image
    // of its own, while blue points at the same data as the plain wing.
    EXPECT_NE(pictures["hen/wing.red"].images.at(0).offset, pictures["hen/wing"].images[0].offset);
    EXPECT_EQ(pictures["hen/wing.blue"].images.at(0).offset, pictures["hen/wing"].images[0].offset);
    EXPECT_THAT(pictures["hen/bar"].slice, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(pictures["hen/bar"].images.at(0).width, 40);
    // The circle is 60 across, so the rest of the width is blur, which the crop must not cut off.
    EXPECT_GT(pictures["hen/glow"].box[2], 135.f);
}

TEST_F(BakePicturesTest, KeepsOfEachPictureTheRectanglesThatCanShowAndMarksTheOpaqueOnes) {
    ASSERT_EQ(Bake(R"svg(
        <g id="square" data-box="0 0 100 100" data-density="1"><rect x="20" y="20" width="60" height="60"/></g>
        <g id="faint" data-box="0 0 100 100" data-density="1"><rect width="100" height="100" fill-opacity="0.005"/>
          <rect x="40" y="40" width="20" height="20" fill-opacity="0.5"/></g>
        <g id="tile" data-box="0 0 100 100" data-density="1"><rect width="100" height="100" fill="#333"/></g>)svg")
                  .exitCode,
              0);
    // What covers a pixel: -1 nothing, 0 a translucent rectangle, 1 an opaque one.
    const auto at = [&](const std::string& name, int x, int y) {
        // Stays -1 until a rectangle covers the pixel. A second one that does so finds another
        // value here and fails the test, since rectangles may touch but not overlap.
        int kind = -1;
        for (const HullRect& rect : pictures.at(name).hull) {
            EXPECT_TRUE(rect.left < rect.right && rect.top < rect.bottom && rect.right <= 100 && rect.bottom <= 100);
            if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) {
                EXPECT_EQ(kind, -1) << "rectangles overlap at " << x << ", " << y;
                kind = rect.opaque;
            }
        }
        return kind;
    };
    struct Case {
        const char* picture;
        int x, y, kind;
    };
    // The ink of the square runs from 20 to 80. Its inside is opaque, its edge pixel at 20 is not,
    // and the translucent rim reaches a little past the ink, as at (17, 80). In the faint picture
    // an opacity of 0.005 is about 1 of 255, too little to count as showing, so its corner is left
    // out.
    for (const auto& [picture, x, y, kind] :
         {Case{"square", 2, 2, -1}, Case{"square", 50, 50, 1}, Case{"square", 20, 50, 0}, Case{"square", 17, 80, 0},
          Case{"square", 90, 50, -1}, Case{"faint", 5, 5, -1}, Case{"faint", 38, 50, 0}, Case{"faint", 50, 50, 0},
          Case{"tile", 0, 0, 1}, Case{"tile", 99, 99, 1}}) {
        EXPECT_EQ(at(std::string("hen/") + picture, x, y), kind) << picture << " at " << x << ", " << y;
    }
    // A picture that is opaque throughout needs a single rectangle.
    EXPECT_EQ(pictures["hen/tile"].hull.size(), 1u);
}

TEST_F(BakePicturesTest, MeasuresHowFarWhatShowsReachesAroundTheCentreWhereThatLeavesMuchOut) {
    ASSERT_EQ(Bake(R"svg(
        <g id="disc" data-box="-50 -50 100 100" data-density="1"><circle r="30"/></g>
        <g id="spokes" data-box="-50 -50 100 100" data-density="1">
          <path d="M0 0L48 -3L48 3ZM0 0L-3 48L3 48ZM0 0L-48 -3L-48 3ZM0 0L-3 -48L3 -48Z"/></g>
        <g id="tile" data-box="-50 -50 100 100" data-density="1"><rect x="-50" y="-50" width="100" height="100"/></g>
        <g id="panel" data-box="-50 -50 100 100" data-slice="10 10 10 10" data-density="1"><circle r="20"/></g>)svg")
                  .exitCode,
              0);
    const std::vector<std::uint16_t>& disc = pictures["hen/disc"].reach;
    ASSERT_EQ(disc.size(), std::size_t(kFanSectors));
    // Its edge, and the pixel around it that filtering reads, rounded up: about 32 all round.
    for (const std::uint16_t far : disc) EXPECT_TRUE(far >= 31 && far <= 35) << far;
    const std::vector<std::uint16_t>& spokes = pictures["hen/spokes"].reach;
    ASSERT_EQ(spokes.size(), std::size_t(kFanSectors));
    // Between the spokes only what lies by the centre reaches into a sector.
    EXPECT_GE(std::ranges::count_if(spokes, [](std::uint16_t far) { return far <= 10; }), kFanSectors / 2);
    // The corners of a spoke's tip lie at the root of 48 * 48 + 3 * 3, about 48.1, which rounds up
    // to 49.
    EXPECT_GE(*std::ranges::max_element(spokes), 49);
    // Around each spoke, whichever way it points, a sector reaches its tip.
    const int start = pictures["hen/spokes"].fanStart;
    // In multiples of pi, one for each spoke. FanSector needs the picture's own fanStart, as the
    // sectors are counted from there.
    for (const double angle : {0.0, 0.5, 1.0, 1.5}) {
        EXPECT_GE(spokes[std::size_t(FanSector(angle * std::numbers::pi, start))], 49) << angle;
    }
    // The tile fills its box, so a reach would leave nothing out. The panel has plenty to leave
    // out but is sliced, and goes without one too.
    EXPECT_TRUE(pictures["hen/tile"].reach.empty());
    EXPECT_TRUE(pictures["hen/panel"].reach.empty());
}

TEST_F(BakePicturesTest, SpillsOntoFurtherPagesWithoutOverlap) {
    // Half in an atlas that keeps the reductions on pages of their own.
    std::string content;
    // Each pair shares a size, from 660 units wide down to 543, with the odd one going to the
    // portraits. Together they are too much for one page.
    for (int i = 0; i < 28; ++i) {
        content += fmt::format(R"(<g id="p{}" data-box="0 0 {} 600"{}><circle r="{}"/></g>)", i, 660 - 9 * (i / 2),
                               i % 2 ? R"( data-atlas="portraits")" : "", i % 14);
    }
    ASSERT_EQ(Bake(content).exitCode, 0);
    std::map<std::pair<std::string, int>, std::vector<BakedImage>> pages;
    std::set<std::pair<std::string, int>> fullPages;
    for (const auto& [name, picture] : pictures) {
        const bool apart = picture.atlas == "portraits";
        // Elsewhere, a picture does without the reductions that found no room beside it on a full page.
        if (apart) {
            ASSERT_GT(picture.images.size(), 1u) << name;
        }
        EXPECT_EQ(picture.reducedPage != picture.page, apart) << name;
        fullPages.emplace(picture.atlas, picture.page);
        for (std::size_t level = 0; level < picture.images.size(); ++level) {
            const BakedImage& a = picture.images[level];
            // The full size is on the picture's page and each smaller level on its reducedPage.
            // Pages are numbered within an atlas, so the key needs both.
            const auto page = std::pair(picture.atlas, level == 0 ? picture.page : picture.reducedPage);
            // The block in the page's first corner is reserved, so an image has to start beyond it
            // in at least one direction.
            EXPECT_TRUE(a.x >= kWhiteBlockSize || a.y >= kWhiteBlockSize) << name;
            EXPECT_TRUE(a.x + a.PaddedWidth() <= kMaxPageWidth && a.y + a.PaddedHeight() <= kMaxPageHeight) << name;
            // Compares with the images already noted on this page, so each pair is checked once.
            // Two padded images are apart if one ends before the other starts, across or down.
            for (const BakedImage& b : pages[page]) {
                EXPECT_TRUE(a.x >= b.x + b.PaddedWidth() || b.x >= a.x + a.PaddedWidth() ||
                            a.y >= b.y + b.PaddedHeight() || b.y >= a.y + a.PaddedHeight())
                    << name;
            }
            pages[page].push_back(a);
        }
    }
    EXPECT_EQ(pictures.size(), 28u);
    // Makes sure that the portraits did spill; on a single page the checks above would prove
    // little.
    EXPECT_GT(std::ranges::count(fullPages, std::string("portraits"), &std::pair<std::string, int>::first), 1);
    // The full sizes of the portraits share no page with their reductions.
    for (const auto& [name, picture] : pictures) {
        if (picture.atlas == "portraits") {
            EXPECT_FALSE(fullPages.contains({"portraits", picture.reducedPage})) << name;
        }
    }
}

TEST_F(BakePicturesTest, NamesEachMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'>\n<circle r='4'>\n</g>", "line 3"},
        {"<g id='a'><circle r='4' fill='url(#glod)'/></g>", "picture \"a\": #glod is not defined"},
        {"<g id='a' data-box='0 0 4'/>", "data-box needs 4 numbers"},
        {"<g id='a'/>", "no ink"},
        {"<g id='a'><circle r='4'/></g><g id='a'><circle r='5'/></g>", "used twice"},
    };
    for (const auto& [content, message] : cases) {
        const Outcome outcome = Bake(content);
        EXPECT_EQ(outcome.exitCode, 1) << content;
        EXPECT_THAT(outcome.output, testing::AllOf(testing::StartsWith("hen.svg"), testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace hf
