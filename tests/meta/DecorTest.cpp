/*
 * Plays the moving decorations of the home scene and the endless menu, and samples them as game
 * time passes: the rig's animation name, the sound flags, an object's position or whether it is
 * active. Waits add up within a test, so changing one shifts the moment at which the later
 * expectations are read.
 */
#include <set>

#include "core/sound/SoundAndMusicController.h"
#include "engine/rig/Rig.h"
#include "engine/ui/Button.h"
#include "meta/MenuTest.h"
#include "meta/decor/Decorations.h"
#include "meta/home/FormMenuHome.h"
#include "meta/modes/FormEndless.h"
#include "meta/wheel/FormLuckyWheel.h"

namespace hf {
namespace {

using Decorations = MenuTest;

// A count other than one is recorded as a failure without ending the test; with none at all, at(0)
// then throws rather than handing out a bad reference.
template <class T>
T& Only() {
    const auto all = Scene::FindAll<T>();
    EXPECT_EQ(all.size(), 1u);
    return *all.at(0);
}

TEST_F(Decorations, TheLogoSoundsEachOfItsBeatsAndThenBobs) {
    EnterHome();
    ControlerLogo& sounding = Only<ControlerLogo>();
    Rig& logo = *sounding.skeletonGraphic;
    ASSERT_TRUE(logo.object.IsActiveInHierarchy());
    ASSERT_EQ(sounding.sound.size(), 3u);
    ASSERT_TRUE(sounding.sound[0]);
    // Gives the logo time to settle into its loop, so that the arrival started below begins from a
    // known state.
    Engine::Run(1.5f);
    EXPECT_EQ(logo.Animation(), "idle");
    SoundAndMusicController& sounds = Sounds();
    logo.Play("arrive", false);
    // The samples fall 0.1, 0.4, 1.1 and 1.6 seconds after the arrival starts. Sound 18 must
    // therefore begin between the first two, sound 22 between 0.4 and 1.1, and the loop must be
    // back by 1.6.
    Engine::Run(0.1f);
    EXPECT_TRUE(sounds.GetisPlaySound(16));
    EXPECT_FALSE(sounds.GetisPlaySound(18));
    Engine::Run(0.3f);
    EXPECT_TRUE(sounds.GetisPlaySound(18));
    EXPECT_FALSE(sounds.GetisPlaySound(22));
    Engine::Run(0.7f);
    EXPECT_TRUE(sounds.GetisPlaySound(22));
    Engine::Run(0.5f);
    EXPECT_EQ(logo.Animation(), "idle");
}

TEST_F(Decorations, TheHomeHenFliesToAndFroUnderTheLogo) {
    EnterHome();
    Object& hen = Only<Controler_Chicken_home>().object;
    // The bounds start inverted, so the first sampled position replaces all four.
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    Engine::Run(1.5f);
    // Samples 25 seconds of flight; both ends of the path have to be reached within them for the
    // extremes to match.
    for (int frame = 0; frame < 250; ++frame) {
        Engine::Run(0.1f);
        left = std::min(left, hen.Position().x), right = std::max(right, hen.Position().x);
        low = std::min(low, hen.Position().y), high = std::max(high, hen.Position().y);
    }
    // Out along the wave and back again, and never so high that it covers the logo.
    EXPECT_NEAR(left, -2.25f, 0.05f);
    EXPECT_NEAR(right, 1.35f, 0.05f);
    EXPECT_GT(low, 1.7f);
    EXPECT_LT(high, 2.7f);
}

TEST_F(Decorations, ATappedHomeHenFlinchesForTwoSeconds) {
    EnterHome();
    gate& hen = Only<gate>();
    Rig& rig = hen.object.Get<Rig>();
    EXPECT_EQ(rig.Animation(), "idle");
    // The greetings of a new day may cover it here; the playtests tap it on a free home menu.
    hen.object.FindAllInChildren<Button>().at(0)->Click();
    // The two checks, at 1.9 and 2.1 seconds after the tap, bracket the two seconds.
    Engine::Run(1.9f);
    EXPECT_TRUE(hen.isBusy);
    EXPECT_EQ(rig.Animation(), "hit");
    Engine::Run(0.2f);
    EXPECT_FALSE(hen.isBusy);
    EXPECT_EQ(rig.Animation(), "idle");
}

TEST_F(Decorations, TheHomeMenuGoesWhileTheWheelShows) {
    EnterHome();
    FormLuckyWheel& wheel = *Home().formLuckyWheel;
    Object& menu = Home().formMenuHome->object;
    ASSERT_TRUE(menu.IsActiveInHierarchy());
    wheel.Open();
    Engine::Run(0.5f);
    EXPECT_FALSE(menu.IsActive());
    wheel.Close();
    // Closing takes time, so the menu is looked at only once the wheel no longer shows.
    EXPECT_TRUE(RunUntil([&] { return !wheel.IsShown(); }, 3.f));
    EXPECT_TRUE(menu.IsActiveInHierarchy());
}

TEST_F(Decorations, EachOpeningOfTheEndlessMenuParadesAFigureToItsLoop) {
    FormEndless& form = OpenAlone(&ManagerUIHome::formEndless, 6);
    RandomSkeleton& parade = Only<RandomSkeleton>();
    Rig& figure = *parade.skeletonGraphic;
    std::set<std::string> kinds;
    for (int opening = 0; opening < 12; ++opening) {
        // Enabling the object anew is what starts another parade; the form's own Open is not
        // called again.
        form.object.SetActive(false);
        form.object.SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return figure.Animation() == "parade_enter"; }, 0.2f));
        std::vector<std::string> seen;
        // Collects the animation names in order and drops repeats, for at most 5 seconds. The step
        // of 0.05 must stay shorter than the shortest animation, or its name would be missed.
        for (int frame = 0; frame < 100 && figure.Animation() != "idle"; ++frame) {
            if (seen.empty() || seen.back() != figure.Animation()) seen.push_back(figure.Animation());
            Engine::Run(0.05f);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"parade_enter", "parade_look", "parade_flap", "parade_cluck"}));
        // Three more seconds show that the figure stays in its loop instead of parading again.
        Engine::Run(3.f);
        EXPECT_EQ(figure.Animation(), "idle");
        kinds.insert(figure.RigName() + ":" + figure.Skin());
    }
    // Three kinds in two plumages each: twelve openings show several of them.
    EXPECT_GE(kinds.size(), 3u);
}

}  // namespace
}  // namespace hf
