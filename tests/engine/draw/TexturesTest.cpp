#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/draw/Display.h"
#include "engine/draw/KeptLayer.h"
#include "engine/draw/PictureData.h"
#include "engine/draw/Skyline.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

TEST(SkylineTest, PlacesEachAsHighAsItGoesWithoutOverlapAndRefusesWhatDoesNotFit) {
    Skyline room(100, 60);
    EXPECT_EQ(room.Place(60, 20), glm::ivec2(0, 0));
    EXPECT_EQ(room.Place(40, 10), glm::ivec2(60, 0));
    EXPECT_EQ(room.Place(30, 10), glm::ivec2(60, 10));
    EXPECT_EQ(room.Place(100, 10), glm::ivec2(0, 20));
    EXPECT_EQ(room.Used(), 30);
    EXPECT_EQ(room.Place(101, 1), std::nullopt);
    EXPECT_EQ(room.Place(10, 31), std::nullopt);
    room.SetHeight(61);
    EXPECT_EQ(room.Place(10, 31), glm::ivec2(0, 30));

    // Many of all sizes: each inside, none over another.
    std::mt19937 random(7);
    Skyline big(512, 512);
    std::vector<std::pair<glm::ivec2, glm::ivec2>> placed;
    for (int i = 0; i < 400; ++i) {
        const glm::ivec2 size(1 + int(random() % 60), 1 + int(random() % 60));
        const auto at = big.Place(size.x, size.y);
        if (!at) continue;
        EXPECT_TRUE(at->x >= 0 && at->y >= 0 && at->x + size.x <= 512 && at->y + size.y <= 512);
        for (const auto& [other, otherSize] : placed) {
            const bool apart = at->x >= other.x + otherSize.x || other.x >= at->x + size.x ||
                               at->y >= other.y + otherSize.y || other.y >= at->y + size.y;
            ASSERT_TRUE(apart) << i;
        }
        placed.emplace_back(*at, size);
    }
    EXPECT_GT(placed.size(), 150u);
}

class TexturesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::size = display->GetRenderer().CurrentViewport().Size();
        // The pictures of the atlas page that holds the most.
        std::map<std::size_t, std::vector<std::string>> byPage;
        for (const auto& [name, picture] : PictureIndex::Get().pictures) {
            if (!picture.baked.images.empty()) byPage[picture.page].push_back(name);
        }
        const auto most = std::ranges::max_element(byPage, {}, [](const auto& page) { return page.second.size(); });
        const AtlasPage& page = PictureIndex::Get().pages[most->first];
        pageBytes = std::size_t(page.width) * std::size_t(page.height) * 4;
        names = most->second;
    }

    Screenshot Draw() {
        display->Draw();
        return display->GetRenderer().Capture();
    }
    // Small pictures along the bottom of the window, away from the first.
    std::vector<Object*> AddRow(std::size_t first, std::size_t count) {
        std::vector<Object*> added;
        for (std::size_t i = first; i < first + count && i < names.size(); ++i) {
            const Vec2 at{-2.5f + 0.05f * float(i % 100), -4.5f + 0.05f * float(i / 100)};
            added.push_back(&Scene::Root().AddChild("Small", at).SetScale(0.05f));
            added.back()->Add<Sprite>(names[i], 1);
        }
        return added;
    }
    static int DifferenceAbove(const Screenshot& a, const Screenshot& b, int rows) {
        int most = 0;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < a.width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    const std::size_t at = std::size_t(y * a.width + x) * 4 + c;
                    most = std::max(most, std::abs(int(a.pixels[at]) - int(b.pixels[at])));
                }
            }
        }
        return most;
    }

    std::unique_ptr<Display> display = Display::Offscreen(270, 480);
    std::vector<std::string> names;
    std::size_t pageBytes = 0;
};

TEST_F(TexturesTest, APageHoldsWhatIsDrawnAndShowsTheSameWhenItIsMadeAnewMidFrame) {
    Scene::Root().AddChild("First", {0.f, 2.5f}).Add<Sprite>(names[0], 0);
    const Screenshot alone = Draw();
    const std::size_t aloneBytes = display->GetRenderer().TextureBytes();
    EXPECT_LT(aloneBytes, pageBytes / 8);

    // Drawn after the first in the same frame, they outgrow its texture: the first still shows as it did, and the
    // atlas is still one texture and one call.
    AddRow(1, 300);
    const Screenshot crowded = Draw();
    EXPECT_LE(DifferenceAbove(alone, crowded, 200), 1);
    EXPECT_EQ(display->GetRenderer().LoadedPages(), 1);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 1);
    const std::size_t crowdedBytes = display->GetRenderer().TextureBytes();
    EXPECT_GT(crowdedBytes, aloneBytes);
    EXPECT_LT(crowdedBytes, pageBytes);
    EXPECT_EQ(Draw().pixels, crowded.pixels);
}

// Pictures that first show in a frame in which their page is made anew, again and again, show where they went at last:
// as they do where each is laid in a frame of its own, on a page that is only made anew before it is placed.
TEST_F(TexturesTest, PicturesThatAppearAsTheirPageGrowsShowWhereTheyWentAtLast) {
    Scene::Root().AddChild("First", {0.f, 2.5f}).Add<Sprite>(names[0], 0);
    const std::vector<Object*> row = AddRow(1, 299);
    const Screenshot grown = Draw();
    ASSERT_EQ(display->GetRenderer().LoadedPages(), 1);

    display->GetRenderer().Recover();
    for (Object* small : row) small->SetActive(false);
    Draw();
    Screenshot oneByOne;
    for (Object* small : row) {
        small->SetActive(true);
        oneByOne = Draw();
    }
    EXPECT_LE(DifferenceAbove(grown, oneByOne, grown.height), 1);
}

// A settled screen whose page is made anew, as when a picture that appears no longer fits it, keeps all that it kept:
// the picture is not taken again, and nothing waits to settle again. Only what appeared is drawn live.
TEST_F(TexturesTest, APageMadeAnewKeepsTheScreenThatWasKept) {
    // Four screens of plain colour and a picture: worth keeping.
    for (const Color color : {kBlack, kWhite.WithAlpha(0.2f), kWhite.WithAlpha(0.2f), kWhite.WithAlpha(0.2f)}) {
        Scene::Root()
            .AddChild("Ground")
            .SetScale(40.f * Screen::kCanvasUnitsPerWorldUnit)
            .Add<Sprite>(Picture::Solid(), -1)
            .color = color;
    }
    Scene::Root().AddChild("First", {0.f, 2.5f}).Add<Sprite>(names[0], 0);
    for (std::uint64_t frame = 0; frame <= KeptLayer::kSettleFrames + 1; ++frame) Draw();
    const Screenshot kept = Draw();
    ASSERT_LT(display->GetRenderer().ScreensCovered(), 1.1);
    const std::size_t keptBytes = display->GetRenderer().TextureBytes();

    // Until the row has settled in turn and joins the picture.
    AddRow(1, 300);
    double mostCovered = 0;
    Screenshot crowded;
    for (std::uint64_t frame = 0; frame < KeptLayer::kSettleFrames; ++frame) {
        crowded = Draw();
        mostCovered = std::max(mostCovered, display->GetRenderer().ScreensCovered());
        ASSERT_LE(DifferenceAbove(kept, crowded, 200), 1) << frame;
    }
    EXPECT_GT(display->GetRenderer().TextureBytes(), keptBytes);
    EXPECT_LT(mostCovered, 1.5);
    // Then all of it is drawn from the new texture once, and looks as what was kept from the old one did.
    Draw();
    EXPECT_GT(display->GetRenderer().ScreensCovered(), 4.0);
    EXPECT_LE(DifferenceAbove(crowded, Draw(), crowded.height), 1);
}

TEST_F(TexturesTest, WhatAClosedScreenShowedMakesNoRoomForTheNext) {
    Scene::Root().AddChild("First", {0.f, 2.5f}).Add<Sprite>(names[0], 0);
    const Screenshot alone = Draw();
    Object& closing = Scene::Root().AddChild("Closing");
    for (std::size_t i = 1; i < 300 && i < names.size(); ++i) {
        closing.AddChild("Small", {-2.5f + 0.05f * float(i % 100), -4.5f}).SetScale(0.05f).Add<Sprite>(names[i], 1);
    }
    Draw();
    const std::size_t both = display->GetRenderer().TextureBytes();

    // Over as many trips as you like, a screen of its own pictures takes no more than the first did.
    for (int trip = 0; trip < 3; ++trip) {
        closing.SetActive(false);
        Renderer::ForgetUnshownPictures();
        Draw();
        closing.SetActive(true);
        Draw();
        EXPECT_LE(display->GetRenderer().TextureBytes(), both) << trip;
        EXPECT_LE(DifferenceAbove(alone, Draw(), 200), 1) << trip;
    }
}

// A page that grows as a screen's pictures come over two frames keeps a bounded room to spare, rather than doubling:
// over trips between screens it would otherwise hold more each time it happened to grow at a different moment.
TEST_F(TexturesTest, APageThatGrowsKeepsABoundedRoomToSpare) {
    // The pictures of the page that they fill the most, drawn at their full size: three in four, then all.
    std::map<std::size_t, std::vector<std::pair<std::size_t, std::string>>> byPage;
    for (const auto& [name, picture] : PictureIndex::Get().pictures) {
        if (picture.baked.images.empty()) continue;
        const BakedImage& image = picture.baked.images[0];
        byPage[picture.page].emplace_back(std::size_t(image.PaddedWidth() * image.PaddedHeight()) * 4, name);
    }
    const auto bytes = [](const auto& page) {
        std::size_t sum = 0;
        for (const auto& picture : page.second) sum += picture.first;
        return sum;
    };
    const auto& fullest = *std::ranges::max_element(byPage, {}, bytes);
    const auto& pictures = fullest.second;
    ASSERT_GT(bytes(fullest), std::size_t(8) << 20);

    Object& shown = Scene::Root().AddChild("Shown").SetScale(2.f);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (i % 4 != 3) shown.AddChild("Picture").Add<Sprite>(pictures[i].second, 0);
    }
    Draw();
    for (std::size_t i = 3; i < pictures.size(); i += 4) shown.AddChild("Picture").Add<Sprite>(pictures[i].second, 0);
    Draw();
    // What they take, with the room to spare and a MiB for packing them.
    const std::size_t spare = std::max(std::size_t(2) << 20, bytes(fullest) / 8);
    EXPECT_LT(display->GetRenderer().TextureBytes(), bytes(fullest) + spare + (std::size_t(1) << 20));
}

// What a full-screen cover hides keeps its pictures, however long the cover stays and whatever closes meanwhile, and
// shows as it did once the cover goes, with nothing laid again. Its plain colours, which any page holds, keep no page:
// that of a screen that closed over the cover goes.
TEST_F(TexturesTest, WhatACoverHidesKeepsItsPicturesAndNoOtherPage) {
    const PictureIndex& index = PictureIndex::Get();
    const PictureData& first = index.pictures.find(names[0])->second;
    const auto glyphs = std::ranges::find(index.pages, "ui", &AtlasPage::atlas) - index.pages.begin();
    std::set<std::size_t> taken{first.page, first.reducedPage, std::size_t(glyphs)};
    // A picture whose images all lie on pages of their own.
    const auto apart = [&] {
        for (const auto& [name, picture] : index.pictures) {
            if (picture.baked.images.empty() || taken.contains(picture.page) || taken.contains(picture.reducedPage))
                continue;
            taken.insert({picture.page, picture.reducedPage});
            return name;
        }
        return std::string();
    };
    const std::string backdropPicture = apart(), abovePicture = apart();
    ASSERT_FALSE(abovePicture.empty());

    AddRow(0, 100);
    Scene::Root()
        .AddChild("Plain", {0.f, 2.5f})
        .SetScale(Screen::kCanvasUnitsPerWorldUnit)
        .Add<Sprite>(Picture::Solid(), 1);
    const Screenshot shown = Draw();

    Object& cover = Scene::Root().BuildChild("Cover", [](Object& root) { root.Add<Canvas>(Canvas::Mode::Screen, 10); });
    Object& backdrop = cover.AddChild("Backdrop").SetSize({4000.f, 4000.f});
    backdrop.Add<Image>(backdropPicture).keepAspect = false;
    backdrop.Add<Opaque>();
    Object& above = cover.AddChild("Above").SetSize({300.f, 300.f});
    above.Add<Image>(abovePicture);
    Draw();
    const int covered = display->GetRenderer().LoadedPages();
    for (std::uint64_t frame = 0; frame <= Textures::kFramesKept; ++frame) Draw();
    EXPECT_EQ(display->GetRenderer().LoadedPages(), covered);

    above.SetActive(false);
    Renderer::ForgetUnshownPictures();
    Draw();
    EXPECT_EQ(display->GetRenderer().LoadedPages(), covered - 1);

    cover.SetActive(false);
    const std::size_t bytes = display->GetRenderer().TextureBytes();
    EXPECT_LE(DifferenceAbove(shown, Draw(), shown.height), 1);
    EXPECT_EQ(display->GetRenderer().TextureBytes(), bytes);
}

}  // namespace
}  // namespace hf
