#include <gmock/gmock.h>

#include "../tools/window_player/Eyes.h"
#include "../tools/window_player/Stillness.h"

namespace hf::seeing {
namespace {

constexpr std::uint32_t kSky = 0x141648, kOutline = 0x1b1038, kShell = 0xfaf5e6, kWhite = 0xf0f0f0;

Frame Sky() { return {540, 960, std::vector<std::uint32_t>(540 * 960, kSky)}; }

void Disc(Frame& frame, Vec2 centre, float radius, std::uint32_t colour) {
    for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y) {
        for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
            if (glm::distance(Vec2(x, y), centre) <= radius) frame.pixels[std::size_t(y * frame.width + x)] = colour;
        }
    }
}

void Box(Frame& frame, int left, int top, int right, int bottom, std::uint32_t colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) frame.pixels[std::size_t(y * frame.width + x)] = colour;
    }
}

// An enemy egg as the art draws it: a pink halo, the half-see-through part of it blended with the sky, around a
// pale shell in a dark outline.
void Egg(Frame& frame, Vec2 centre) {
    Disc(frame, centre, 26.f, 0x8a2d63);
    Disc(frame, centre, 20.f, 0xb03070);
    Disc(frame, centre, 13.f, kOutline);
    Disc(frame, centre, 11.f, kShell);
}

// The pause button's face and its two bars.
void PauseButton(Frame& frame) {
    Box(frame, 15, 15, 68, 68, 0x2e98f0);
    Box(frame, 31, 28, 37, 52, 0xe7ebfb);
    Box(frame, 46, 28, 52, 52, 0xe7ebfb);
}

std::vector<Sighting> OfKind(const Sight& sight, Sighting::Kind kind) {
    std::vector<Sighting> found;
    for (const Sighting& thing : sight.things) {
        if (thing.kind == kind) found.push_back(thing);
    }
    return found;
}

// A present: a fighter in a glassy bubble with a blue rim.
void Bubble(Frame& frame, Vec2 centre) {
    Disc(frame, centre, 36.f, kOutline);
    Disc(frame, centre, 34.f, 0x2f99f1);
    Disc(frame, centre, 31.f, kOutline);
    Disc(frame, centre, 29.f, 0x557da5);
    Disc(frame, centre, 25.f, kWhite);
}

TEST(WindowEyesTest, TellsShotsFromBodiesAndPrizesAndIgnoresStars) {
    Frame frame = Sky();
    Egg(frame, {380.f, 600.f});
    // A hen: a white body in a dark outline.
    Disc(frame, {150.f, 300.f}, 38.f, kOutline);
    Disc(frame, {150.f, 300.f}, 35.f, kWhite);
    // A star, and a red comb, which is not pink enough to be a shot.
    Box(frame, 450, 200, 452, 202, 0xffffff);
    Disc(frame, {150.f, 258.f}, 5.f, 0xe02840);
    Bubble(frame, {300.f, 800.f});
    PauseButton(frame);

    const Sight sight = Look(frame);
    EXPECT_TRUE(sight.playing);
    const auto shots = OfKind(sight, Sighting::Kind::Shot);
    ASSERT_EQ(shots.size(), 1u);
    // The camera shows ten units from the bottom to the top: 96 pixels a unit here, y up from the centre.
    EXPECT_NEAR(shots[0].centre.x, (380.f - 270.f) / 96.f, 0.05f);
    EXPECT_NEAR(shots[0].centre.y, (480.f - 600.f) / 96.f, 0.05f);
    const auto bodies = OfKind(sight, Sighting::Kind::Body);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NEAR(bodies[0].centre.x, (150.f - 270.f) / 96.f, 0.05f);
    // The comb's edges pull the middle up a little.
    EXPECT_NEAR(bodies[0].centre.y, (480.f - 300.f) / 96.f, 0.1f);
    EXPECT_NEAR(bodies[0].box.Size().x, 76.f / 96.f, 0.1f);
    const auto prizes = OfKind(sight, Sighting::Kind::Prize);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_NEAR(prizes[0].centre.y, (480.f - 800.f) / 96.f, 0.05f);
}

TEST(WindowEyesTest, PlayIsOffWhenAScreenCoversTheButtons) {
    Frame frame = Sky();
    PauseButton(frame);
    // A pop-up's backdrop darkens all beneath it.
    for (std::uint32_t& pixel : frame.pixels) pixel = (pixel >> 1) & 0x7f7f7f;
    EXPECT_FALSE(Look(frame).playing);
    EXPECT_EQ(ScreenName(frame), "other");
}

TEST(WindowEyesTest, NamesTheScreensAroundPlay) {
    const auto underlined = [](int y) {
        Frame frame = Sky();
        Box(frame, 210, y, 330, y + 2, 0x5b79a9);
        return ScreenName(frame);
    };
    EXPECT_EQ(underlined(706), "gift");
    EXPECT_EQ(underlined(729), "revive");

    Frame results = Sky();
    Box(results, 305, 785, 515, 850, 0xffe48f);
    EXPECT_EQ(ScreenName(results), "results");
    Frame taught = Sky();
    Box(taught, 105, 785, 290, 850, 0xa1e480);
    EXPECT_EQ(ScreenName(taught), "upgrade");
    Frame notice = Sky();
    Box(notice, 130, 785, 410, 850, 0xe6f6ff);
    EXPECT_EQ(ScreenName(notice), "notice");
    Frame play = Sky();
    PauseButton(play);
    EXPECT_EQ(ScreenName(play), "play");
}

// The fighter is taken when it stands still, though its flames move the centre of its outline from frame to frame: the
// centres below are those of a fighter standing still in a real window, one a look.
TEST(WindowEyesTest, TheFighterStandsStillThoughItsFlamesMoveItsOutline) {
    constexpr float kFlames[] = {-3.03f, -2.96f, -3.04f, -2.96f, -3.03f, -2.95f,
                                 -3.05f, -2.93f, -3.02f, -2.98f, -3.07f};
    const auto flames = [&](int look) { return kFlames[look % 11] + 3.f; };
    constexpr double kLook = 1.0 / 60;
    // Centres of one outline, one a look, while the first level's hint slid over a fighter standing at (-0.02, -4.03).
    static constexpr Vec2 kMerged[] = {
        {-0.192f, -3.827f}, {-0.198f, -3.858f}, {-0.200f, -3.854f}, {-0.185f, -3.865f}, {-0.178f, -3.874f},
        {-0.170f, -3.861f}, {-0.172f, -3.840f}, {-0.173f, -3.841f}, {-0.164f, -3.833f}, {-0.152f, -3.838f},
        {-0.152f, -3.859f}, {-0.142f, -3.870f}, {-0.138f, -3.864f}, {-0.132f, -3.863f}, {-0.118f, -3.862f},
        {-0.112f, -3.875f}, {-0.105f, -3.862f}, {-0.095f, -3.861f}, {-0.090f, -3.852f}, {-0.075f, -3.853f},
        {-0.075f, -3.891f}, {-0.074f, -3.880f}, {-0.069f, -3.879f}, {-0.058f, -3.877f}, {-0.047f, -3.875f},
        {-0.040f, -3.884f}, {-0.033f, -3.889f}, {-0.028f, -3.879f}, {-0.019f, -3.872f}, {-0.017f, -3.868f},
        {-0.011f, -3.845f}, {-0.003f, -3.878f}, {0.005f, -3.869f},  {0.015f, -3.867f},  {0.040f, -3.867f},
        {0.047f, -3.844f},  {0.050f, -3.829f},  {0.065f, -3.859f},  {0.065f, -3.859f},  {0.093f, -3.836f},
        {0.103f, -3.828f},  {0.103f, -3.828f},  {0.122f, -3.832f},  {0.122f, -3.832f},
    };
    struct Case {
        const char* what;
        std::optional<Vec2> (*seen)(float flame, double seconds);
        double stillFrom;  // Since when it stands still, or below 0 if it is never to be taken for still.
        Vec2 at{};
    };
    const Case cases[] = {
        {"standing",
         [](float flame, double) {
             return std::optional(Vec2{-1.38f, -3.f + flame});
         },
         0.0,
         {-1.38f, -3.f}},
        {"flying down to where it starts, and standing there",
         [](float flame, double seconds) {
             return std::optional(Vec2{0.f, std::max(-4.1f, -2.f - 1.4f * float(seconds)) + flame});
         },
         1.5,
         {0.f, -4.1f}},
        {"standing, after something slid over it",
         [](float flame, double seconds) {
             const auto look = std::size_t(std::lround(seconds / kLook));
             return std::optional(look < std::size(kMerged) ? kMerged[look] : Vec2{-0.02f, -4.03f + flame});
         },
         std::size(kMerged) * kLook,
         {-0.02f, -4.03f}},
        {"taking turns with a hen",
         [](float flame, double seconds) {
             return std::optional(int(seconds / kLook) % 2 ? Vec2{-1.38f, -3.f + flame} : Vec2{1.4f, -3.3f});
         },
         -1.0},
        {"unseen now and then",
         [](float flame, double seconds) {
             return int(seconds / kLook) % 10 == 9 ? std::nullopt : std::optional(Vec2{-1.38f, -3.f + flame});
         },
         -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stillness stillness;
        std::optional<double> stillAt;
        for (int look = 0; look < 180 && !stillAt; ++look) {
            const double seconds = look * kLook;
            stillness.Add(c.seen(flames(look), seconds), seconds);
            if (const auto still = stillness.Still()) {
                stillAt = seconds;
                EXPECT_LT(glm::distance(*still, c.at), 0.04f);
            }
        }
        if (c.stillFrom < 0) {
            EXPECT_FALSE(stillAt);
        } else {
            ASSERT_TRUE(stillAt);
            // Not while it flies; and soon after it stops.
            EXPECT_GE(*stillAt, c.stillFrom);
            EXPECT_LE(*stillAt, c.stillFrom + Stillness::kFor + 0.1);
        }
    }
}

}  // namespace
}  // namespace hf::seeing
