#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Display.h"
#include "engine/draw/KeptLayer.h"
#include "engine/draw/Line.h"
#include "engine/draw/Particles.h"
#include "engine/draw/ScrollingPicture.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Textures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

constexpr Color kRed{1.f, 0.f, 0.f}, kGreen{0.f, 1.f, 0.f}, kBlue{0.f, 0.f, 1.f};

MATCHER_P(Shows, color, "") {
    *result_listener << "it is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.06f;
}

// Draws into a window with side bars.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::size = viewport.Size();
    }

    static Sprite& AddSquare(Color color, Vec2 position, float side, int order = 0) {
        Object& object = Scene::Root().AddChild("Square", position).SetScale(side * Screen::kCanvasUnitsPerWorldUnit);
        auto& sprite = object.Add<Sprite>(Picture::Solid(), order);
        sprite.color = color;
        return sprite;
    }
    static Object& AddCanvas() {
        return Scene::Root().BuildChild("Canvas", [](Object& root) { root.Add<Canvas>(Canvas::Mode::Screen, 10); });
    }
    // A black ground under `hazes` faint blue hazes over all of the screen: enough to be worth keeping. The last haze.
    static Image& AddHazedGround(Object& canvas, int hazes) {
        canvas.AddChild("Ground").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kBlack);
        Image* haze = nullptr;
        for (int i = 0; i < hazes; ++i) {
            haze = &canvas.AddChild("Haze").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kBlue.WithAlpha(0.2f));
        }
        return *haze;
    }

    void Draw() {
        display->Draw();
        shot = display->GetRenderer().Capture();
    }
    Color At(Vec2 world) const {
        const Vec2 pixel = viewport.ToWindow(Screen::ToPixel(world));
        return shot.At(int(pixel.x), int(pixel.y));
    }
    int Count(Color color) const {
        int count = 0;
        for (int i = 0; i < shot.width * shot.height; ++i) count += shot.At(i % shot.width, i / shot.width) == color;
        return count;
    }

    std::unique_ptr<Display> display = Display::Offscreen(400, 480);
    Viewport viewport = display->GetRenderer().CurrentViewport();
    Screenshot shot;
};

TEST_F(DrawingTest, StacksByOrderThenByEnablingAndBlendsInOneBatch) {
    AddSquare(kGreen, {0.f, 2.f}, 1.f, 1);
    AddSquare(kRed, {}, 20.f);
    Sprite& first = AddSquare(kBlue, {0.f, -2.f}, 1.f);
    AddSquare(kGreen, {0.f, -2.f}, 1.f);
    first.object.SetActive(false).SetActive(true);
    AddSquare(kBlue.WithAlpha(0.5f), {-1.f, 0.f}, 1.f);
    AddSquare(kBlue.WithAlpha(0.5f), {1.f, 0.f}, 1.f).blend = Blend::Additive;
    Draw();

    EXPECT_THAT(At({0.f, 2.f}), Shows(kGreen));
    EXPECT_THAT(At({0.f, -2.f}), Shows(kBlue));
    EXPECT_THAT(At({-1.f, 0.f}), Shows(Color{0.5f, 0.f, 0.5f}));
    EXPECT_THAT(At({1.f, 0.f}), Shows(Color{1.f, 0.f, 0.5f}));
    EXPECT_THAT(shot.At(viewport.left - 1, 9), testing::Not(Shows(kRed)));
    EXPECT_THAT(shot.At(viewport.left, 9), Shows(kRed));
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 1);
}

TEST_F(DrawingTest, TheCameraMovesTheWorldButNotAMaskedScreen) {
    AddSquare(kRed, {1.f, 3.f}, 0.5f);
    Scene::Root().AddChild("Camera", {1.f, 0.f}).Add<Camera>();
    Object& window = AddCanvas().AddChild("Window", {0.f, -256.f}).SetSize({128.f, 128.f});
    window.Add<Mask>();
    window.AddChild("Fill").SetSize({600.f, 600.f}).Add<Image>(Picture(), kGreen);
    Draw();

    EXPECT_THAT(At({0.f, 3.f}), Shows(kRed));
    EXPECT_THAT(At({0.4f, -2.4f}), Shows(kGreen));
    EXPECT_EQ(Count(kGreen), 48 * 48);
}

TEST_F(DrawingTest, AMenuOfPicturesAndTextIsOneBatch) {
    Object& canvas = AddCanvas();
    for (int row = 0; row < 12; ++row) {
        Object& line = canvas.AddChild("Row", {0.f, 550.f - 100.f * float(row)}).SetSize({600.f, 90.f});
        line.Add<Image>(Picture(), kBlack);
        line.AddChild("Icon", {-260.f, 0.f}).Add<Image>("icons/star");
        line.AddChild("Label").Add<Text>("Trứng <color=#00ff00>gà 卵</color>", TextStyle{.size = 80.f, .outline = 3.f});
    }
    Draw();
    EXPECT_GT(Count(kGreen), 500);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 1);
}

TEST_F(DrawingTest, PicturesOfTwoAtlasesTakeACallEachAndStillStackInOrder) {
    Object& canvas = AddCanvas();
    std::vector<Object*> icons;
    for (int row = 0; row < 10; ++row) {
        Object& line = canvas.AddChild("Row", {0.f, 500.f - 110.f * float(row)});
        Object& icon = line.AddChild("Icon", {-200.f, 0.f}).SetSize({90.f, 90.f});
        icon.Add<Image>("window/icon");
        icons.push_back(&icon);
        line.AddChild("Label", {-200.f, 0.f}).Add<Text>("Hen", TextStyle{.size = 60.f}).color = kGreen;
    }
    for (Object* icon : icons) icon->SetActive(false);
    Draw();
    const int green = Count(kGreen);
    ASSERT_GT(green, 500);

    // Each label lies on its own icon, and stays above it.
    for (Object* icon : icons) icon->SetActive(true);
    Draw();
    EXPECT_EQ(Count(kGreen), green);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 2);

    // An icon that comes after a label covers it.
    canvas.AddChild("Cover", {-200.f, 500.f}).SetSize({90.f, 90.f}).Add<Image>("window/icon");
    Draw();
    EXPECT_LT(Count(kGreen), green);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 3);
}

// Counts its drawings, and draws nothing; and apart, the frames in which it was hidden and only kept its pictures.
struct Tally : Drawable {
    int drawn = 0, kept = 0;
    void Draw(Painter& painter) override { ++(painter.onlyKeep ? kept : drawn); }
};

TEST_F(DrawingTest, AFullScreenOpaqueBackdropHidesAllBelowItButNoLessACover) {
    struct Case {
        const char* name;
        float alpha = 1.f, groupAlpha = 1.f;
        Vec2 size{2000.f, 2000.f};
        bool opaque = true, hides = true;
    };
    for (const Case& c : {Case{"a cover"}, Case{.name = "a tinted one", .alpha = 0.99f, .hides = false},
                          Case{.name = "a fading one", .groupAlpha = 0.5f, .hides = false},
                          Case{.name = "a smaller one", .size = {700.f, 2000.f}, .hides = false},
                          Case{.name = "an unmarked one", .opaque = false, .hides = false},
                          Case{"a cover after the others have gone"}}) {
        SCOPED_TRACE(c.name);
        Tally& world = Scene::Root().AddChild("World").Add<Tally>();
        Object& canvas = AddCanvas();
        Tally& below = canvas.AddChild("Below").Add<Tally>();
        Object& screen = canvas.AddChild("Screen").Stretch();
        screen.Add<Group>().alpha = c.groupAlpha;
        Object& backdrop = screen.AddChild("Backdrop").SetSize(c.size);
        backdrop.Add<Image>(Picture(), kGreen.WithAlpha(c.alpha));
        if (c.opaque) backdrop.Add<Opaque>();
        Tally& above = screen.AddChild("Above").Add<Tally>();
        Draw();

        EXPECT_EQ(world.drawn, c.hides ? 0 : 1);
        EXPECT_EQ(below.drawn, c.hides ? 0 : 1);
        EXPECT_EQ(world.kept + below.kept, c.hides ? 2 : 0);
        EXPECT_EQ(above.drawn, 1);
        EXPECT_EQ(above.kept, 0);
        if (c.hides) {
            EXPECT_EQ(Count(kGreen), viewport.width * viewport.height);
        }

        // Hidden, it hides nothing.
        screen.SetActive(false);
        Draw();
        EXPECT_EQ(world.drawn, c.hides ? 1 : 2);
        EXPECT_EQ(below.drawn, c.hides ? 1 : 2);
        world.object.SetActive(false);
        canvas.SetActive(false);
    }
}

// The largest difference of one colour channel between two frames.
int Difference(const Screenshot& a, const Screenshot& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        if (i % 4 != 3) most = std::max(most, std::abs(int(a.pixels[i]) - int(b.pixels.at(i))));
    }
    return most;
}

// A screen that stays the same is drawn from the kept layer, looks as it did, and shows every change in the next frame.
TEST_F(DrawingTest, AKeptLayerLooksTheSameAndShowsEveryChangeAtOnce) {
    Object& canvas = AddCanvas();
    AddHazedGround(canvas, 3);
    auto& label = canvas.AddChild("Label", {0.f, 300.f}).Add<Text>("Hen", TextStyle{.size = 90.f, .outline = 3.f});
    label.color = kGreen;
    Object& square = canvas.AddChild("Square", {0.f, -300.f}).SetSize({100.f, 100.f});
    square.Add<Image>(Picture(), kRed);
    const auto settle = [&] {
        for (std::uint64_t frame = 0; frame <= KeptLayer::kSettleFrames + 1; ++frame) Draw();
    };
    Draw();
    const Screenshot live = shot;
    const double liveCover = display->GetRenderer().ScreensCovered();
    ASSERT_GT(liveCover, 3.9);
    settle();
    EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.1);
    EXPECT_LE(Difference(shot, live), 2);

    // The words change.
    const int inked = Count(kGreen);
    label.text = "Hennery";
    Draw();
    EXPECT_GT(Count(kGreen), inked + 50);

    // Something moves, or changes its colour, drawn live over the layer.
    settle();
    square.SetLocalPosition({200.f, -300.f});
    Draw();
    EXPECT_THAT(At(square.Position()), Shows(kRed));
    EXPECT_THAT(At(canvas.AddChild("Where it was", {0.f, -300.f}).Position()), testing::Not(Shows(kRed)));
    square.Find<Image>()->color = kGreen;
    Draw();
    EXPECT_THAT(At(square.Position()), Shows(kGreen));

    // Once it stays, it is kept again, and what lies under the layer still shows through it where it should.
    settle();
    EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.1);
    EXPECT_THAT(At(square.Position()), Shows(kGreen));
}

// What something passes now and then stays live, rather than having the picture taken again each time it is left:
// over a still screen, over a ground that changes in every frame, on a pop-up over one or a backdrop that hides one,
// where what changes shows nothing new, and beside something that goes on changing most of the screen.
TEST_F(DrawingTest, WhatSomethingPassesNowAndThenIsNotTakenAgainEachTime) {
    struct Case {
        const char* what;
        bool drifting, backdrop, veil, busy;
        double covered;  // At most, once it has settled.
    };
    const Case cases[] = {
        {"still", false, true, false, false, 1.2},
        {"over a drifting ground", true, false, false, false, 2.2},
        {"on a pop-up over it", true, false, true, false, 1.2},
        {"on a backdrop over it", true, true, false, false, 1.2},
        {"beside what changes most of the screen in every frame", false, true, false, true, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite& ground = AddSquare(kBlue, {}, 20.f);
        Object& canvas = AddCanvas();
        if (c.backdrop) {
            AddHazedGround(canvas, 3);
        } else {
            for (int haze = 0; haze < 3; ++haze) {
                canvas.AddChild("Haze").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kGreen.WithAlpha(0.2f));
            }
        }
        if (c.veil) canvas.AddChild("Veil").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kBlack.WithAlpha(0.9f));
        Image* busy =
            c.busy ? &canvas.AddChild("Wheel", {0.f, 300.f}).SetSize({2000.f, 1300.f}).Add<Image>(Picture()) : nullptr;
        // A spark that swings to the label and away, spending a quarter of each swing beneath it.
        Object& spark = canvas.AddChild("Spark").SetSize({60.f, 60.f});
        spark.Add<Image>(Picture(), kRed);
        canvas.AddChild("Label", {-200.f, -400.f}).Add<Text>("Hen", TextStyle{.size = 90.f}).color = kGreen;
        const bool sheet = c.drifting && !c.backdrop && !c.veil;
        int retaken = 0, green = 0;
        // Once all has settled: as a sheet, once the first has made way for the next, and beside what goes on
        // changing, once the screen no longer counts as new.
        const int settled = sheet || c.busy ? int(KeptLayer::kMostNewScreenFrames + KeptLayer::kSettleFrames)
                                            : int(KeptLayer::kSettleFrames);
        for (int frame = 0; frame < settled + 100; ++frame) {
            if (c.drifting) ground.color = frame % 2 == 0 ? kBlue : Color{0.5f, 0.1f, 0.4f};
            if (busy) busy->color = kGreen.WithAlpha(0.3f + 0.01f * float(frame % 10));
            spark.SetLocalPosition({frame % 16 < 4 ? -200.f : 300.f - float(frame % 16), -400.f});
            Draw();
            // The label shows whole over the spark, whether or not it is kept (a sheet, to a level or two).
            if (frame == 0) green = Count(kGreen);
            if (!sheet) {
                ASSERT_EQ(Count(kGreen), green) << frame;
            }
            // Taking the picture, or a sheet, draws all that it keeps, four screens or more, besides the frame itself.
            // It is taken as the screen settles, and not again.
            if (frame > settled && display->GetRenderer().ScreensCovered() > 3.0) ++retaken;
        }
        EXPECT_EQ(retaken, 0);
        // What the frame fills besides the copy of the picture: the spark, and what moves.
        EXPECT_LT(display->GetRenderer().ScreensCovered(), c.covered);
        canvas.Destroy();
        ground.object.Destroy();
    }
}

// What lies over something that changes now and then rejoins the picture only once that has stayed the same: over
// something that changed once, the picture is taken when it changes and when both have settled, not a third time for
// the label; over something that blinks, it is taken as it first goes and comes, and then not again.
TEST_F(DrawingTest, WhatLiesOverSomethingThatChangesRejoinsThePictureOnlyOnceThatHasSettled) {
    constexpr int kSettle = int(KeptLayer::kSettleFrames), kChange = kSettle + 20;
    struct Case {
        const char* what;
        void (*change)(Object& glow, int frame);  // In each frame from the first change.
        std::vector<int> taken;                   // In which frames the picture is taken, from the first change.
    };
    const Case cases[] = {
        {"changed once", [](Object& glow, int) { glow.Find<Image>()->color = kRed.WithAlpha(0.5f); }, {0, kSettle}},
        {"blinking", [](Object& glow, int frame) { glow.SetActive(frame / 13 % 2 == 1); }, {0, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& canvas = AddCanvas();
        AddHazedGround(canvas, 3);
        Object& glow = canvas.AddChild("Glow", {-200.f, 0.f}).SetSize({60.f, 60.f});
        glow.Add<Image>(Picture(), kRed);
        canvas.AddChild("Label", {-200.f, 0.f}).Add<Text>("Hen", TextStyle{.size = 90.f}).color = kGreen;
        std::vector<int> taken;
        for (int frame = 0; frame < kChange + 6 * kSettle; ++frame) {
            if (frame >= kChange) c.change(glow, frame - kChange);
            Draw();
            // Taking the picture draws all that it keeps, four screens, besides the frame itself.
            if (frame >= kChange && display->GetRenderer().ScreensCovered() > 2.0) taken.push_back(frame - kChange);
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.2);
        canvas.Destroy();
    }
}

// What a screen shows as it opens is kept soon after it has come to rest, all of it at once; what changes on it later
// waits the longer while before it rejoins the picture, as something that changes now and then would.
TEST_F(DrawingTest, WhatAScreenShowsAsItOpensIsKeptSoonerThanWhatChangesOnItLater) {
    constexpr int kQuick = int(KeptLayer::kQuickSettleFrames), kSettle = int(KeptLayer::kSettleFrames);
    constexpr int kChange = 40;
    for (const int slide : {0, 10}) {
        SCOPED_TRACE(slide);
        Object& canvas = AddCanvas();
        Object& screen = canvas.AddChild("Screen");
        AddHazedGround(screen, 3);
        auto& label = screen.AddChild("Price", {-200.f, 0.f}).Add<Text>("100", TextStyle{.size = 90.f});
        // The frames that copy the picture after one that drew all that it keeps, four screens, to take it.
        std::vector<int> copied;
        double before = 0;
        for (int frame = 0; frame < kChange + 2 * kSettle; ++frame) {
            screen.SetLocalPosition({0.f, 10.f * float(std::max(0, slide - frame))});
            if (frame == kChange) label.text = "90";
            Draw();
            const double covered = display->GetRenderer().ScreensCovered();
            if (before > 2.0 && covered < 1.2) copied.push_back(frame);
            before = covered;
        }
        EXPECT_THAT(copied, testing::ElementsAre(slide + kQuick + 1, kChange + 1, kChange + kSettle + 1));
        canvas.Destroy();
    }
}

// What settles a frame or two apart has the picture taken once: until the last has settled, the first is drawn live
// over the picture in hand, and looks as it did.
TEST_F(DrawingTest, WhatSettlesAFrameOrTwoApartHasThePictureTakenOnce) {
    constexpr int kSettle = int(KeptLayer::kSettleFrames), kChange = kSettle + 20;
    Object& canvas = AddCanvas();
    AddHazedGround(canvas, 3);
    auto& first = canvas.AddChild("Price", {-200.f, 300.f}).Add<Text>("100", TextStyle{.size = 90.f});
    auto& second = canvas.AddChild("Score", {200.f, -300.f}).Add<Text>("7", TextStyle{.size = 90.f});
    std::vector<int> taken;
    std::vector<Screenshot> waiting;  // The frames in which the first has settled and the second not yet.
    for (int frame = 0; frame < kChange + 3 * kSettle; ++frame) {
        if (frame == kChange) first.text = "90";
        if (frame == kChange + 2) second.text = "8";
        Draw();
        // Taking the picture draws all that it keeps, four screens, besides the frame itself.
        if (frame >= kChange && display->GetRenderer().ScreensCovered() > 2.0) taken.push_back(frame - kChange);
        if (frame == kChange + kSettle || frame == kChange + kSettle + 1) waiting.push_back(shot);
    }
    EXPECT_THAT(taken, testing::ElementsAre(0, 2, kSettle + 2));
    EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.2);
    for (const Screenshot& frame : waiting) EXPECT_LE(Difference(frame, shot), 2);
}

// Of a large glow over something small that changes in every frame, only the squares over that are drawn live once it
// has gone on changing there a while, and the rest of the glow is kept, over a still ground and as a sheet over one
// that drifts: the frame looks as it does drawn live.
TEST_F(DrawingTest, OfWhatLiesOverSomethingSmallThatChangesOnlyThatPartIsDrawnLive) {
    struct Case {
        const char* what;
        bool drifting;
        double covered;  // At most, once it has settled: the copy of the picture or the sheet, and what is live.
    };
    const Case cases[] = {{"over a still ground", false, 1.2}, {"over a drifting ground", true, 2.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite& ground = AddSquare(kBlue, {}, 20.f);
        Object& canvas = AddCanvas();
        for (int haze = 0; haze < 3; ++haze) {
            canvas.AddChild("Haze").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kGreen.WithAlpha(0.2f));
        }
        auto& wing = canvas.AddChild("Wing", {-100.f, 0.f}).SetSize({80.f, 80.f}).Add<Image>(Picture(), kRed);
        canvas.AddChild("Glow").SetSize({600.f, 600.f}).Add<Image>(Picture(), Color{1.f, 1.f, 0.f, 0.3f});
        canvas.AddChild("Label", {100.f, 200.f}).Add<Text>("Hen", TextStyle{.size = 60.f}).color = kGreen;
        const auto draw = [&](int frame) {
            if (c.drifting) ground.color = frame % 2 == 0 ? kBlue : Color{0.5f, 0.1f, 0.4f};
            wing.color = frame % 2 == 0 ? kRed : Color{0.9f, 0.3f, 0.1f};
            Draw();
            return display->GetRenderer().ScreensCovered();
        };
        draw(0);
        const Screenshot live[] = {shot, (draw(1), shot)};
        const double glow = 0.35;
        ASSERT_GT(display->GetRenderer().ScreensCovered(), 4.0 + glow);
        const int settled = int(KeptLayer::kMostNewScreenFrames + 2 * KeptLayer::kSettleFrames);
        for (int frame = 2; frame < settled; ++frame) draw(frame);
        for (int frame = settled; frame < settled + 2; ++frame) {
            EXPECT_LT(draw(frame), c.covered) << "in frame " << frame;
            EXPECT_LE(Difference(shot, live[frame % 2]), 2) << "in frame " << frame;
        }
        canvas.Destroy();
        ground.object.Destroy();
    }
}

// What lies beneath something that blinks is not held back by it: a haze that changed once rejoins the picture while
// a light over it goes on blinking.
TEST_F(DrawingTest, WhatLiesBeneathSomethingThatBlinksRejoinsThePicture) {
    Object& canvas = AddCanvas();
    Image& haze = AddHazedGround(canvas, 3);
    Object& light = canvas.AddChild("Light").SetSize({60.f, 60.f});
    light.Add<Image>(Picture(), kRed);
    const int change = int(KeptLayer::kSettleFrames) + 20;
    for (int frame = 0; frame < change + 3 * int(KeptLayer::kSettleFrames); ++frame) {
        if (frame == change) haze.color = kGreen.WithAlpha(0.2f);
        light.SetActive(frame / 3 % 2 == 0);
        Draw();
    }
    EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.2);
}

// Over a ground that changes in every frame, as a drifting sky does, what stays is kept as a sheet that lets the ground
// show through, drawn only where it shows, and looks as it did drawn live over either colour of the ground, even where
// something added over the ground saturates beneath a haze.
TEST_F(DrawingTest, WhatStaysOverAGroundThatMovesIsKeptAsASheetThatLooksTheSame) {
    Sprite& ground = AddSquare(kBlue, {}, 20.f);
    AddSquare(kRed.WithAlpha(0.6f), {1.f, 1.f}, 1.5f, 1).blend = Blend::Additive;
    Object& canvas = AddCanvas();
    // Three hazes over the upper half, and words with an outline over them.
    for (int haze = 0; haze < 3; ++haze) {
        canvas.AddChild("Haze", {0.f, 500.f}).SetSize({2000.f, 1000.f}).Add<Image>(Picture(), kGreen.WithAlpha(0.3f));
    }
    auto& label = canvas.AddChild("Label", {0.f, 300.f}).Add<Text>("Hen", TextStyle{.size = 90.f, .outline = 3.f});
    label.color = kRed.WithAlpha(0.7f);
    const auto draw = [&](int frame) {
        ground.color = frame % 2 == 0 ? Color{0.2f, 0.3f, 0.9f} : Color{0.5f, 0.1f, 0.4f};
        Draw();
        return shot;
    };
    label.text = "Hennery";
    const Screenshot liveChanged[] = {draw(0), draw(1)};
    label.text = "Hen";
    const Screenshot live[] = {draw(0), draw(1)};
    ASSERT_GT(display->GetRenderer().ScreensCovered(), 2.4);
    // The words came two frames after the hazes: the sheet is taken once, as they settle, not first for the hazes
    // alone and again only after the least time between two takes.
    for (int frame = 0; frame < int(KeptLayer::kSettleFrames) + 4; ++frame) draw(frame);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_LE(Difference(draw(frame), live[frame]), 2) << "over the ground's colour " << frame;
        // The ground, and the sheet over the upper half alone.
        EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.6);
    }

    // A change to what is kept shows at once, and in every frame until it is kept again.
    label.text = "Hennery";
    const int settle = 2 * int(KeptLayer::kSettleFrames + KeptLayer::kFramesBetweenSheets);
    for (int frame = 0; frame < settle; ++frame) {
        ASSERT_LE(Difference(draw(frame), liveChanged[frame % 2]), 2) << "in frame " << frame << " of the change";
    }
    EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.6);
}

// Over a still opaque sky, what changes at the bottom, as stars rushing across it, is ground with the sky, and what
// lies over them is kept as a sheet where no picture could be kept without it: three hazes over the stars; where what
// stays clear of the stars is worth a picture, the picture is kept, with the stars drawn over it.
TEST_F(DrawingTest, OverAStillSkyWhatChangesAtTheBottomIsGroundWhereNoPictureWouldDo) {
    struct Case {
        const char* what;
        bool allOver;    // Whether the hazes lie over the stars, or only over the top, clear of them.
        double covered;  // At most, once settled.
    };
    const Case cases[] = {{"over the stars", true, 2.2}, {"clear of the stars", false, 1.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& canvas = AddCanvas();
        canvas.AddChild("Sky").Stretch().Add<Image>("title/sky").keepAspect = false;
        Object& star = canvas.AddChild("Star").SetSize({40.f, 40.f});
        star.Add<Image>(Picture(), kRed);
        for (int haze = 0; haze < 3; ++haze) {
            Object& layer = canvas.AddChild("Haze", {0.f, c.allOver ? 0.f : 600.f});
            layer.SetSize({2000.f, c.allOver ? 2000.f : 800.f}).Add<Image>(Picture(), kGreen.WithAlpha(0.3f));
        }
        canvas.AddChild("Label", {0.f, 600.f}).Add<Text>("Hen", TextStyle{.size = 90.f}).color = kBlue;
        const auto draw = [&](int frame) {
            star.SetLocalPosition({frame % 2 == 0 ? -300.f : 300.f, -500.f});
            Draw();
            return shot;
        };
        const Screenshot live[] = {draw(0), draw(1)};
        for (int frame = 2; frame < int(KeptLayer::kSettleFrames + KeptLayer::kFramesBetweenSheets); ++frame) {
            draw(frame);
        }
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_LE(Difference(draw(frame), live[frame]), 2) << "with the star at " << frame;
            EXPECT_LT(display->GetRenderer().ScreensCovered(), c.covered);
        }
        canvas.Destroy();
    }
}

// Until a sheet may be taken again, what has settled since the last was taken is drawn live over it, rather than all of
// the frame: a spark that crosses beneath a label makes both live, and the sheet is taken without them; when they have
// settled, sooner than the next take is due, they are drawn over it, and look as they did drawn live. What the sheet
// holds that then changes and moves shows at once, and nothing of it where it was.
TEST_F(DrawingTest, WhatSettlesSoonAfterASheetIsTakenIsDrawnOverIt) {
    Sprite& ground = AddSquare(kBlue, {}, 20.f);
    Object& canvas = AddCanvas();
    for (int haze = 0; haze < 3; ++haze) {
        canvas.AddChild("Haze").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kGreen.WithAlpha(0.3f));
    }
    canvas.AddChild("Title", {0.f, 500.f}).Add<Text>("Hen", TextStyle{.size = 90.f}).color = kRed;
    Object& spark = canvas.AddChild("Spark", {400.f, 700.f}).SetSize({60.f, 60.f});
    spark.Add<Image>(Picture(), kRed);
    canvas.AddChild("Label", {0.f, -300.f}).Add<Text>("Hen", TextStyle{.size = 90.f}).color = kGreen;
    constexpr Color kYellow{1.f, 1.f, 0.f};
    Image& panel = canvas.AddChild("Panel", {-150.f, 200.f}).SetSize({120.f, 120.f}).Add<Image>(Picture(), kYellow);
    const auto draw = [&](int frame) {
        ground.color = frame % 2 == 0 ? Color{0.2f, 0.3f, 0.9f} : Color{0.5f, 0.1f, 0.4f};
        Draw();
        return display->GetRenderer().ScreensCovered();
    };
    // Drawn live, with the spark where it comes to rest, before it goes away to come back.
    draw(0);
    const Screenshot live[] = {shot, (draw(1), shot)};
    ASSERT_GT(display->GetRenderer().ScreensCovered(), 3.5);
    const int panelPixels = Count(kYellow);
    ASSERT_GT(panelPixels, 1000);
    spark.SetLocalPosition({-400.f, -700.f});
    constexpr int kCross = 100, kRest = kCross + 2, kSettled = kRest + int(KeptLayer::kSettleFrames);
    constexpr int kChange = kSettled + 4;
    int liveFrames = 0;
    // Until the next take is due, as the sheet is taken again as the spark crosses.
    for (int frame = 2; frame < kCross + int(KeptLayer::kFramesBetweenSheets); ++frame) {
        if (frame == kCross) spark.SetLocalPosition({0.f, -300.f});
        if (frame == kCross + 1) spark.SetLocalPosition({50.f, -300.f});
        if (frame == kRest) spark.SetLocalPosition({400.f, 700.f});
        if (frame == kChange) {
            panel.color = kBlue;
            panel.object.SetLocalPosition({150.f, 200.f});
        }
        const double covered = draw(frame);
        if (frame < kSettled) continue;
        if (frame >= kChange) {
            EXPECT_EQ(Count(kYellow), 0) << "in frame " << frame;
            EXPECT_EQ(Count(kBlue), panelPixels) << "in frame " << frame;
            continue;
        }
        // The ground, the sheet's squares and what is drawn over them, two screens; all of it live, four.
        liveFrames += covered > 3.0;
        ASSERT_LE(Difference(shot, live[frame % 2]), 2) << "in frame " << frame;
    }
    EXPECT_EQ(liveFrames, 0);
}

// Where something drawn live comes beneath what a sheet holds before the sheet may be taken again, as a glow that
// swells beneath a label, only the squares over it are drawn live, with all that lies there in its order, and the rest
// of the sheet is used: the frames look as they did drawn live.
TEST_F(DrawingTest, WhereSomethingLiveComesBeneathWhatASheetHoldsOnlyThoseSquaresAreDrawnLive) {
    Sprite& ground = AddSquare(kBlue, {}, 20.f);
    Object& canvas = AddCanvas();
    for (int haze = 0; haze < 3; ++haze) {
        canvas.AddChild("Haze").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kGreen.WithAlpha(0.3f));
    }
    auto& title = canvas.AddChild("Title", {0.f, 500.f}).Add<Text>("Hen", TextStyle{.size = 90.f});
    title.color = kGreen;
    constexpr Vec2 kBeneath{0.f, -300.f}, kAside{-400.f, 700.f};
    Object& glow = canvas.AddChild("Glow", kBeneath);
    glow.Add<Image>(Picture(), kRed.WithAlpha(0.5f));
    canvas.AddChild("Label", kBeneath).Add<Text>("Hen", TextStyle{.size = 90.f}).color = kBlue.WithAlpha(0.8f);
    const auto draw = [&](int frame) {
        ground.color = frame % 2 == 0 ? Color{0.2f, 0.3f, 0.9f} : Color{0.5f, 0.1f, 0.4f};
        glow.SetSize(frame % 2 == 0 ? Vec2{160.f, 160.f} : Vec2{170.f, 170.f});
        Draw();
        return display->GetRenderer().ScreensCovered();
    };
    // Drawn live, with the glow beneath the label, before it goes aside and the title turns red for a while.
    draw(0);
    const Screenshot live[] = {shot, (draw(1), shot)};
    ASSERT_GT(display->GetRenderer().ScreensCovered(), 3.5);
    glow.SetLocalPosition(kAside);
    title.color = kRed;
    // The sheet is taken once all has settled, and again as the title turns green again; soon after, the glow comes
    // beneath the label, before the sheet may be taken again.
    constexpr int kChange = 100, kComes = kChange + 2 * int(KeptLayer::kTakeWaits);
    int takenAt = 0, checked = 0, liveFrames = 0;
    for (int frame = 2; frame < kChange + int(KeptLayer::kFramesBetweenSheets); ++frame) {
        if (frame == kChange) title.color = kGreen;
        if (frame == kComes) glow.SetLocalPosition(kBeneath);
        const double covered = draw(frame);
        // A frame that takes the sheet draws what it keeps twice more.
        if (frame >= kChange && frame < kComes && covered > 3.5) takenAt = frame;
        if (frame < kComes || takenAt == 0 || frame >= takenAt + int(KeptLayer::kFramesBetweenSheets)) continue;
        ++checked;
        ASSERT_LE(Difference(shot, live[frame % 2]), 2) << "in frame " << frame;
        // The ground, the sheet and the squares over the glow, about two screens; all of it live, four.
        liveFrames += covered > 3.0;
    }
    ASSERT_GT(takenAt, 0);
    EXPECT_GT(checked, 10);
    EXPECT_EQ(liveFrames, 0);
}

// Beneath what a sheet hides, the ground is not filled: a sky that drifts beneath hazes and opaque panels looks as it
// did drawn live, sampled the same where it is cut, whether a panel spans the screen or not, and beside spots that
// hide no whole square of the sheet.
TEST_F(DrawingTest, WhereASheetHidesTheGroundBeneathIsNotFilled) {
    struct Panel {
        Vec2 at, size;
    };
    struct Case {
        const char* what;
        std::vector<Panel> panels;  // Red.
        int spots = 0;              // Small blue squares along the middle.
    };
    const Case cases[] = {
        {"a bar all across", {{{0.f, -400.f}, {2000.f, 300.f}}}},
        {"a card in the middle", {{{-100.f, -300.f}, {600.f, 500.f}}}},
        {"two cards side by side, and spots",
         {{{-400.f, -500.f}, {300.f, 400.f}}, {{300.f, -300.f}, {300.f, 300.f}}},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& canvas = AddCanvas();
        Object& sky = canvas.AddChild("Sky").Stretch();
        sky.Add<Image>("title/sky").keepAspect = false;
        for (int haze = 0; haze < 3; ++haze) {
            canvas.AddChild("Haze", {0.f, 500.f})
                .SetSize({2000.f, 1000.f})
                .Add<Image>(Picture(), kGreen.WithAlpha(0.3f));
        }
        for (const Panel& panel : c.panels)
            canvas.AddChild("Panel", panel.at).SetSize(panel.size).Add<Image>(Picture(), kRed);
        for (int spot = 0; spot < c.spots; ++spot) {
            canvas.AddChild("Spot", {-500.f + 200.f * float(spot), 100.f})
                .SetSize({12.f, 12.f})
                .Add<Image>(Picture(), kBlue);
        }
        const auto draw = [&](int frame) {
            sky.SetLocalPosition({frame % 2 == 0 ? 0.f : 3.1f, frame % 2 == 0 ? 0.f : 13.7f});
            Draw();
            return display->GetRenderer().ScreensCovered();
        };
        draw(0);
        const Screenshot live[] = {shot, (draw(1), shot)};
        const double screen = double(viewport.width * viewport.height);
        const double panels = double(Count(kRed)) / screen, spots = double(Count(kBlue)) / screen;
        ASSERT_GT(panels, 0.1);
        ASSERT_EQ(spots > 0, c.spots > 0);
        for (int frame = 0; frame < 2 * int(KeptLayer::kSettleFrames); ++frame) draw(frame);
        for (int frame = 0; frame < 2; ++frame) {
            const double covered = draw(frame);
            EXPECT_LE(Difference(shot, live[frame]), 2) << "with the sky at its place " << frame;
            // The sheet's squares over the upper half and the panels, and the ground all but beneath the panels.
            EXPECT_LT(covered, 1.5 + 0.5 * panels + 2 * spots);
            EXPECT_GT(covered, 1.4);
        }
        canvas.Destroy();
    }
}

// Beneath a veil that comes over a ground that moves, what stopped moving a frame apart just before it is taken again
// as it all settles together, not once for each.
TEST_F(DrawingTest, WhatStoppedApartBeneathAVeilOverAMovingGroundIsTakenAgainOnce) {
    Sprite& ground = AddSquare(kBlue, {}, 20.f);
    Object& canvas = AddCanvas();
    for (int haze = 0; haze < 3; ++haze) {
        canvas.AddChild("Haze").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kGreen.WithAlpha(0.2f));
    }
    std::vector<Object*> drifting;
    for (int i = 0; i < 5; ++i) {
        drifting.push_back(&canvas.AddChild("Drifting").SetSize({100.f, 100.f}));
        drifting.back()->Add<Image>(Picture(), kRed);
    }
    Object& veil = canvas.AddChild("Veil").SetSize({2000.f, 2000.f});
    veil.Add<Image>(Picture(), kBlack.WithAlpha(0.9f));
    veil.SetActive(false);
    int frame = 0;
    const auto step = [&] {
        ground.color = frame % 2 == 0 ? kBlue : Color{0.5f, 0.1f, 0.4f};
        for (int i = 0; i < 5; ++i) {
            if (frame < 30 + 2 * i) drifting[i]->SetLocalPosition({-400.f + 200.f * float(i), 3.f * float(frame)});
        }
        ++frame;
        Draw();
        return display->GetRenderer().ScreensCovered();
    };
    while (frame < 40) step();
    veil.SetActive(true);
    // A take draws the ground and the hazes, four screens; a copy one, with the veil over it. The picture is taken as
    // the veil comes, as what lies beneath it settles, all at once, and as the veil itself does: not for each square.
    int takes = 0;
    for (int i = 0; i < 3 * int(KeptLayer::kSettleFrames); ++i) takes += step() > 3.0;
    EXPECT_LE(takes, 3);
}

// Beneath a pop-up's veil, the picture is kept as it was while things move there, and drawn again when one changes.
TEST_F(DrawingTest, BeneathAVeilWhatMovesIsKeptUntilSomethingChanges) {
    Object& canvas = AddCanvas();
    canvas.AddChild("Ground").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kBlue);
    canvas.AddChild("Haze").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kGreen.WithAlpha(0.3f));
    Object& drifting = canvas.AddChild("Drifting").SetSize({300.f, 300.f});
    drifting.Add<Image>(Picture(), kRed);
    auto& label = canvas.AddChild("Price", {0.f, 400.f}).Add<Text>("100", TextStyle{.size = 120.f});
    Object& popup = canvas.AddChild("Popup").Stretch();
    popup.AddChild("Veil").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kBlack.WithAlpha(0.94f));
    popup.AddChild("Panel").SetSize({500.f, 500.f}).Add<Image>(Picture(), kGreen);

    float x = 0.f;
    const auto step = [&] {
        drifting.SetLocalPosition({x += 3.f, -400.f});
        Draw();
    };
    for (std::uint64_t frame = 0; frame <= KeptLayer::kSettleFrames + 1; ++frame) step();
    EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.1);
    const Screenshot kept = shot;
    step();
    EXPECT_EQ(Difference(shot, kept), 0);

    label.text = "900";
    step();
    EXPECT_GT(Difference(shot, kept), 0);

    // Without the veil, all of it is live again.
    popup.SetActive(false);
    step();
    EXPECT_THAT(At(drifting.Position()), Shows(kRed));
}

// Beneath a pop-up's veil, what settles one thing a frame, as tiles sliding in one after another, has the picture taken
// a few times, not once for each, and each shows where it came to rest once all have.
TEST_F(DrawingTest, BeneathAVeilWhatSettlesOneThingAFrameHasThePictureTakenAFewTimes) {
    constexpr int kTiles = 8, kStops = 30;
    Object& canvas = AddCanvas();
    AddHazedGround(canvas, 3);
    std::vector<Object*> tiles;
    for (int i = 0; i < kTiles; ++i) {
        tiles.push_back(&canvas.AddChild("Tile").SetSize({80.f, 80.f}));
        tiles.back()->Add<Image>(Picture(), kRed);
    }
    canvas.AddChild("Veil").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kBlack.WithAlpha(0.9f));
    const auto place = [&](int i, int frame) {
        return Vec2{-350.f + 100.f * float(i), -400.f + 4.f * float(std::min(frame, kStops + i))};
    };
    int takes = 0;
    for (int frame = 0; frame < kStops + kTiles + 3 * int(KeptLayer::kSettleFrames); ++frame) {
        for (int i = 0; i < kTiles; ++i) tiles[i]->SetLocalPosition(place(i, frame));
        Draw();
        // A take draws the ground, the hazes, the tiles and the veil; a copy, one screen.
        if (frame > kStops && display->GetRenderer().ScreensCovered() > 3.0) ++takes;
    }
    EXPECT_LE(takes, 3);
    for (int i = 0; i < kTiles; ++i) {
        const Color shown = At(canvas.AddChild("Rest", place(i, kStops + kTiles)).Position());
        EXPECT_GT(shown.r, 0.05f) << "tile " << i;
    }
}

// What moves, drawn over the picture, goes on showing where it was when a veil comes over it, as it fades in.
TEST_F(DrawingTest, WhatMovesWhereAVeilComesShowsBeneathIt) {
    Object& canvas = AddCanvas();
    AddHazedGround(canvas, 3);
    Object& drifting = canvas.AddChild("Drifting").SetSize({200.f, 200.f});
    drifting.Add<Image>(Picture(), kRed);
    Object& popup = canvas.AddChild("Popup").Stretch();
    Image& veil = popup.AddChild("Veil").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kBlack);
    popup.AddChild("Panel", {0.f, -300.f}).SetSize({150.f, 150.f}).Add<Image>(Picture(), kGreen);
    popup.SetActive(false);
    float x = -100.f;
    const auto step = [&] {
        drifting.SetLocalPosition({x += 1.f, 300.f});
        Draw();
    };
    for (std::uint64_t frame = 0; frame <= KeptLayer::kSettleFrames + 1; ++frame) step();
    ASSERT_LT(display->GetRenderer().ScreensCovered(), 1.1);
    popup.SetActive(true);
    for (int frame = 0; frame < 8; ++frame) {
        veil.color = kBlack.WithAlpha(0.8f + 0.01f * float(frame));
        step();
        EXPECT_THAT(At(drifting.Position()), Shows(Color{0.2f - 0.01f * float(frame), 0.f, 0.f})) << frame;
    }
}

// While a pop-up's black veil fades in over the kept picture, the picture is darkened as it is copied, rather than
// covered by the veil drawn over it: the frame fills a screen and the panel, and looks as it does once the picture
// holds the veil. A veil of another colour is drawn over the copy.
TEST_F(DrawingTest, ABlackVeilThatFadesInDarkensThePictureAsItIsCopied) {
    for (const Color veilColor : {kBlack, Color{0.2f, 0.2f, 0.2f}}) {
        const bool black = veilColor.r == 0.f;
        SCOPED_TRACE(black ? "black" : "grey");
        Object& canvas = AddCanvas();
        AddHazedGround(canvas, 3);
        canvas.AddChild("Label", {0.f, 300.f}).Add<Text>("Hen", TextStyle{.size = 90.f}).color = kGreen;
        Object& popup = canvas.AddChild("Popup").Stretch();
        Image& veil = popup.AddChild("Veil").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), veilColor);
        Object& panel = popup.AddChild("Panel", {0.f, -300.f}).SetSize({150.f, 150.f});
        panel.Add<Image>(Picture(), kRed);
        popup.SetActive(false);
        for (std::uint64_t frame = 0; frame <= KeptLayer::kSettleFrames + 1; ++frame) Draw();
        ASSERT_LT(display->GetRenderer().ScreensCovered(), 1.1);

        popup.SetActive(true);
        double most = 0;
        for (int step = 0; step <= 7; ++step) {
            veil.color = veilColor.WithAlpha(0.8f + 0.02f * float(step));
            Draw();
            most = std::max(most, display->GetRenderer().ScreensCovered());
            EXPECT_THAT(At(panel.Position()), Shows(kRed));
        }
        EXPECT_LT(most, black ? 1.2 : 2.3);
        EXPECT_GT(most, black ? 1.0 : 2.0);
        const Screenshot fading = shot;
        for (std::uint64_t frame = 0; frame <= KeptLayer::kSettleFrames + 1; ++frame) Draw();
        ASSERT_LT(display->GetRenderer().ScreensCovered(), 1.1);
        EXPECT_LE(Difference(shot, fading), 2);
        canvas.Destroy();
    }
}

// A screen that opens, or a pop-up that comes with a veil, right after a screen that has gone on changing most of
// itself for longer than a screen counts as new, as a menu does as it opens when the day's gift comes at once, is a new
// screen: once it has stopped growing in, it is kept after the shorter wait.
TEST_F(DrawingTest, WhatOpensRightAfterAScreenThatWentOnChangingIsKeptSoon) {
    constexpr int kComes = int(KeptLayer::kMostNewScreenFrames) + 10, kGrown = kComes + 10;
    for (const bool popUp : {true, false}) {
        SCOPED_TRACE(popUp ? "a pop-up" : "a screen");
        Object& canvas = AddCanvas();
        Object& screen = canvas.AddChild("Screen");
        AddHazedGround(screen, 3);
        Object& next = canvas.AddChild("Next").Stretch();
        if (popUp) {
            next.AddChild("Veil").SetSize({2000.f, 2000.f}).Add<Image>(Picture(), kBlack.WithAlpha(0.9f));
        } else {
            next.AddChild("Sky").Stretch().Add<Image>("title/sky").keepAspect = false;
        }
        Object& panel = next.AddChild("Panel").SetSize({1500.f, 1500.f});
        panel.Add<Image>(Picture(), kRed.WithAlpha(0.5f));
        next.SetActive(false);
        // The first frame, once it has grown in, that copies the picture with nothing drawn live over it.
        int copied = 0;
        for (int frame = 0; frame < kGrown + 2 * int(KeptLayer::kSettleFrames) && copied == 0; ++frame) {
            if (frame < kComes) screen.SetLocalPosition({0.f, 2.f * float(frame)});
            screen.SetActive(popUp || frame < kComes);
            next.SetActive(frame >= kComes);
            panel.SetScale(1.f + 0.05f * float(std::max(0, kGrown - frame)));
            Draw();
            if (frame > kGrown && display->GetRenderer().ScreensCovered() < 1.2) copied = frame;
        }
        EXPECT_EQ(copied, kGrown + int(KeptLayer::kQuickSettleFrames) + 1);
        canvas.Destroy();
    }
}

TEST_F(DrawingTest, AnUprightPictureShowsAsItDidWholeWhileFillingOnlyWhatCanShow) {
    Object& canvas = AddCanvas();
    canvas.AddChild("Backdrop").Stretch().Add<Image>(Picture(), kBlue);
    // A sparse field of stars, whose hull leaves most of its rectangle out.
    Object& stars = canvas.AddChild("Stars").SetSize({700.f, 700.f});
    stars.Add<Image>("map/stars", kGreen.WithAlpha(0.8f));
    Draw();
    const Screenshot upright = shot;
    const double covered = display->GetRenderer().ScreensCovered() - 1.0;

    // Turned half round, it is drawn as the sectors of its fan, which hug it less closely than its rectangles, and
    // shows the same turned about the viewport's centre.
    stars.SetLocalRotation(180.f);
    Draw();
    const double turned = display->GetRenderer().ScreensCovered();
    EXPECT_LT(covered, 0.5 * (turned - 1.0));
    int worst = 0;
    for (int y = 0; y < viewport.height; ++y) {
        for (int x = 0; x < viewport.width; ++x) {
            const Color a = upright.At(viewport.left + x, y);
            const Color b = shot.At(viewport.left + viewport.width - 1 - x, viewport.height - 1 - y);
            worst = std::max(
                worst,
                int(std::lround(255.f * std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}))));
        }
    }
    EXPECT_LE(worst, 3);

    // An opaque sky over the whole viewport hides the clear, and the bars beside it are still cleared.
    canvas.AddChild("Sky").Stretch().Add<Image>("title/sky").keepAspect = false;
    Draw();
    EXPECT_NEAR(display->GetRenderer().ScreensCovered(), turned + 1.0, 0.1);
    EXPECT_THAT(shot.At(viewport.left - 1, 9), Shows(Color::Bytes(0x07, 0x05, 0x18)));
    EXPECT_THAT(shot.At(viewport.left, 9), testing::Not(Shows(Color::Bytes(0x07, 0x05, 0x18))));

    // Kept, the unblended sky and the stars sampled as they were look the same, and the bars are still cleared. The
    // plain backdrop took another page's white with the sky, and what lay over it waits for it to settle.
    const Screenshot live = shot;
    for (std::uint64_t frame = 0; frame <= 2 * KeptLayer::kSettleFrames + 1; ++frame) Draw();
    EXPECT_LT(display->GetRenderer().ScreensCovered(), 1.1);
    EXPECT_LE(Difference(shot, live), 2);
    EXPECT_THAT(shot.At(viewport.left - 1, 9), Shows(Color::Bytes(0x07, 0x05, 0x18)));
}

// Draws its picture over its rectangle as one quad, as the painter does a picture that it has no fan for.
struct WholeQuad : Drawable {
    Picture picture;
    Color color = kWhite;
    void Draw(Painter& painter) override {
        const Transform world = object.World();
        const Rect area = object.LocalRect();
        painter.DrawQuad(picture, {{{world.Point(area.min), {0.f, 0.f}, color},
                                    {world.Point({area.max.x, area.min.y}), {1.f, 0.f}, color},
                                    {world.Point(area.max), {1.f, 1.f}, color},
                                    {world.Point({area.min.x, area.max.y}), {0.f, 1.f}, color}}});
    }
};

TEST_F(DrawingTest, AStarOrAGlowDrawnAsItsFanShowsAsItDidWholeWhileFillingLess) {
    struct Case {
        const char* picture;
        Vec2 size;
        float rotation;
        double mostShare;  // Of what the whole quad covers.
    };
    for (const auto& [name, size, rotation, mostShare] :
         {Case{"kit/rays", {1400.f, 1400.f}, 20.f, 0.8}, Case{"kit/rays", {1100.f, 1500.f}, -80.f, 0.8},
          Case{"kit/rays", {700.f, 700.f}, 5.f, 0.9}, Case{"kit/glow", {1000.f, 1000.f}, 0.f, 0.95},
          Case{"kit/glow", {540.f, 220.f}, 33.f, 1.0}, Case{"kit/glow", {30.f, 30.f}, 10.f, 1.0}}) {
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.x) + " by " + std::to_string(size.y));
        Object& canvas = AddCanvas();
        canvas.AddChild("Backdrop").Stretch().Add<Image>(Picture(), Color{0.2f, 0.1f, 0.3f});
        Object& fanned = canvas.AddChild("Fanned", {13.3f, -7.7f}).SetSize(size).SetLocalRotation(rotation);
        Image& image = fanned.Add<Image>(Picture(name), kGreen.WithAlpha(0.9f));
        image.keepAspect = false;
        Object& whole = canvas.AddChild("Whole", {13.3f, -7.7f}).SetSize(size).SetLocalRotation(rotation);
        WholeQuad& quad = whole.Add<WholeQuad>();
        quad.picture = Picture(name);
        quad.color = kGreen.WithAlpha(0.9f);

        whole.SetActive(false);
        Draw();
        const Screenshot asFan = shot;
        const double fanCovered = display->GetRenderer().ScreensCovered() - 1.0;
        fanned.SetActive(false);
        whole.SetActive(true);
        Draw();
        const double wholeCovered = display->GetRenderer().ScreensCovered() - 1.0;
        EXPECT_LE(Difference(asFan, shot), 2);
        EXPECT_LE(fanCovered, mostShare * wholeCovered + 1e-6) << fanCovered << " against " << wholeCovered;
        canvas.Destroy();
    }
}

TEST_F(DrawingTest, OnlyAtItsFullSizeDoesAPictureThatLetsThroughKeepToItsHull) {
    Object& canvas = AddCanvas();
    Object& stars = canvas.AddChild("Stars");
    stars.Add<Image>("map/stars", kGreen);
    const auto covered = [&](Vec2 size, float rotation) {
        stars.SetSize(size).SetLocalRotation(rotation);
        Draw();
        return display->GetRenderer().ScreensCovered();
    };
    // Reduced, it is drawn whole, turned or not: neither its hull nor its fan holds what filtering a reduction reads.
    EXPECT_NEAR(covered({560.f, 560.f}, 0.f), covered({560.f, 560.f}, 180.f), 1e-4);
    EXPECT_LT(covered({700.f, 700.f}, 0.f), 0.5 * covered({700.f, 700.f}, 180.f));
}

// Draws its picture upright at a place and scale of its own, in the world's units.
struct PlacedPicture : Drawable {
    Picture picture;
    Vec2 position{};
    float scale = 1.f;
    void Draw(Painter& painter) override {
        painter.Draw(picture, Transform::From(position, 0.f, {scale, scale}), kWhite);
    }
};

// A picture drawn upright one texel to a pixel, or at half that where its reduction is, looks the same where its pixel
// centres fall on texel centres, sampled nearest, as a hair away, filtered; and half a pixel away it is filtered too.
TEST_F(DrawingTest, APictureIsSampledNearestOnlyWhereThatLooksAsFilteringWould) {
    Scene::Root().AddChild("Backdrop").SetScale(20.f * Screen::kCanvasUnitsPerWorldUnit).Add<Sprite>(Picture::Solid());
    PlacedPicture& placed = Scene::Root().AddChild("Placed").Add<PlacedPicture>();
    placed.picture = "window/icon";
    const PictureData& data = *placed.picture.Baked();
    const BakedImage& full = data.baked.images[0];
    ASSERT_EQ(full.width % 2, 0);
    ASSERT_EQ(full.height % 2, 0);
    const float pixelsPerUnit = Screen::Height() / (2.f * Screen::kHalfHeight);
    // Its bottom left at these viewport pixels, y down, at `texels` texels of its full size to a pixel.
    const auto draw = [&](Vec2 pixel, float texels) {
        placed.scale = float(full.width) / (data.bounds.Size().x * pixelsPerUnit * texels);
        const Vec2 world = (Vec2{pixel.x, -pixel.y} + Vec2{-1.f, 1.f} * Screen::size / 2.f) / pixelsPerUnit;
        placed.position = world - placed.scale * data.bounds.min;
        Draw();
        return shot;
    };
    constexpr float kHair = 1.f / 64.f;
    for (const float texels : {1.f, 2.f}) {
        SCOPED_TRACE(texels);
        for (const Vec2 at : {Vec2{60.f, 300.f}, Vec2{60.5f, 300.5f}}) {
            SCOPED_TRACE(at.x);
            const Screenshot there = draw(at, texels);
            // A hair moves the filtered colours by as many levels for each texel that it spans.
            const int most = int(4.f * texels);
            EXPECT_LE(Difference(there, draw(at + Vec2{kHair, 0.f}, texels)), most);
            EXPECT_LE(Difference(there, draw(at + Vec2{0.f, kHair}, texels)), most);
        }
    }
}

TEST_F(DrawingTest, TextSurvivesTheGlyphAreaFillingUp) {
    Object& canvas = AddCanvas();
    canvas.AddChild("Label", {0.f, 500.f}).Add<Text>("Hen", TextStyle{.size = 90.f}).color = kGreen;
    Draw();
    const int inked = Count(kGreen);
    ASSERT_GT(inked, 50);
    for (int outline = 1; outline < 150; ++outline) {
        canvas.AddChild("Large", {0.f, -400.f}).Add<Text>("W", TextStyle{.size = 400.f, .outline = float(outline)});
    }
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_EQ(Count(kGreen), inked);
    }
    EXPECT_GT(display->GetRenderer().DrawCalls(), 1);
}

TEST_F(DrawingTest, RepeatingPicturesWrapAtAnyOffset) {
    Object& object = Scene::Root().AddChild("Tiles");
    auto& tiles = object.Add<ScrollingPicture>();
    tiles.picture = "window/icon";
    tiles.size = {2.f, 6.f};
    tiles.tiling = {1.f, 3.f};
    auto& line = object.Add<Line>();
    line.picture = tiles.picture;
    line.points = {{-2.f, 4.f}, {-0.7f, 4.f}, {2.f, 4.f}};
    line.width = 2.f;
    line.tiling = 2.f;
    Draw();
    const Vec2 beak{0.f, -0.37f};
    const Color gold = At(beak);
    ASSERT_GT(gold.r - gold.b, 0.4f);

    tiles.offset.y = -7.25f;
    line.offset = -0.25f;
    Draw();
    for (float y : {-1.5f, 0.5f, 2.5f}) EXPECT_THAT(At(beak + Vec2{0.f, y}), Shows(gold)) << y;
    for (float x : {-0.5f, 1.5f}) EXPECT_THAT(At(beak + Vec2{x, 4.f}), Shows(gold)) << x;
}

TEST_F(DrawingTest, AtlasesThatNothingShowsAreFreed) {
    Scene::Root().AddChild("Icon").Add<Sprite>("window/icon");
    Draw();
    const Color middle = At({});
    EXPECT_EQ(display->GetRenderer().LoadedPages(), 1);
    Engine::Reset();
    Draw();
    EXPECT_EQ(display->GetRenderer().LoadedPages(), 0);
    Object& icon = Scene::Root().AddChild("Icon");
    icon.Add<Sprite>("window/icon");
    Draw();
    EXPECT_EQ(At({}), middle);

    // An atlas that has not been drawn from for a while is freed too, and comes back when it is needed.
    icon.SetActive(false);
    for (std::uint64_t frame = 1; frame < Textures::kFramesKept; ++frame) display->Draw();
    EXPECT_EQ(display->GetRenderer().LoadedPages(), 1);
    display->Draw();
    EXPECT_EQ(display->GetRenderer().LoadedPages(), 0);
    icon.SetActive(true);
    Draw();
    EXPECT_EQ(At({}), middle);

    // So is one that only a screen that has closed showed, after the next frame.
    icon.SetActive(false);
    Renderer::ForgetUnshownPictures();
    display->Draw();
    EXPECT_EQ(display->GetRenderer().LoadedPages(), 0);
    // A picture too small to cover a pixel loads none.
    icon.SetActive(true);
    icon.SetScale(0.001f);
    display->Draw();
    EXPECT_EQ(display->GetRenderer().LoadedPages(), 0);
}

// Nothing is drawn with a depth test, so no window holds a depth buffer: not the first, nor one made after the video
// system was stopped and started again, which forgets what was asked of the next context.
TEST_F(DrawingTest, WindowsHoldNoDepthBuffer) {
    const auto depthBits = [] {
        using GetIntegers = void (*)(unsigned, int*);
        const auto getIntegers = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
        constexpr unsigned kDepthBits = 0x0D56;
        int bits = -1;
        if (getIntegers && SDL_GL_GetCurrentContext()) getIntegers(kDepthBits, &bits);
        return bits;
    };
    if (display->GetRenderer().Name() != "opengl") GTEST_SKIP() << "the window is not drawn with OpenGL";
    EXPECT_EQ(depthBits(), 0);
    display.reset();
    display = Display::Offscreen(64, 64);
    EXPECT_EQ(depthBits(), 0);
}

TEST_F(DrawingTest, ParticlesEndOnTimeFreezeInAPauseAndLeaveTheGamesRandomStreamAlone) {
    auto& sparks = Scene::Root().AddChild("Sparks").Add<Particles>();
    sparks.pictures = {Picture::Solid()};
    sparks.burst = 5;
    sparks.rate = 30.f;
    sparks.duration = 1.f;
    sparks.lifetime = {2.f};
    const auto stream = Random::game.State();
    sparks.Play();
    Engine::Run(1.5f);
    EXPECT_EQ(sparks.Count(), 35);
    Time::scale = 0.f;
    Engine::Run(5.f);
    EXPECT_EQ(sparks.Count(), 35);
    Time::scale = 1.f;
    Engine::Run(1.6f);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(Random::game.State(), stream);
}

}  // namespace
}  // namespace hf
