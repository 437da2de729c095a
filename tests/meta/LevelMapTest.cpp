/*
 * Exercises the campaign map: which levels, bosses and modes it shows as open, how taps and slides
 * choose a level, and why a difficulty stays locked. Tests open the hub at a number of cleared
 * levels, act through named presses or raw touch input, and run the engine through the spin that
 * leads to the shop. The session's ChosenLvCampaign flag tells whether a tap was taken as a
 * choice.
 */
#include "core/texts/LocalizationManager.h"
#include "engine/base/Screen.h"
#include "engine/draw/Line.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "meta/MenuTest.h"
#include "meta/campaign/DontOpen.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/campaign/FormChosenLevel.h"
#include "meta/campaign/ScripUnLockBossAndEndLessMode.h"
#include "meta/modes/FormBoss.h"
#include "session/Done_GameController.h"
#include "session/hud/FormMiniShop.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

class LevelMap : public MenuTest {
protected:
    static FormCampaign& OpenHub(int cleared) { return OpenAlone(&ManagerUIHome::formCampaign, cleared); }
    // Levels count from 1 and the list from 0; a level beyond the list throws.
    static const LevelNode& Node(int level) { return Home().formChosenLevel->allLV.at(level - 1); }
    static Vec2 PixelOf(int level) { return Screen::ToPixel(Node(level).root->Position()); }
    static bool HasChosen() { return Done_GameController::Current->ChosenLvCampaign; }
};

TEST_F(LevelMap, ShowsTheProgressAndScrollsToIt) {
    // Lights the second mark of level 1, whose colour serves below as the sample of a lit mark.
    // The third mark stays unlit, and comparing the two guards against a map that paints them
    // alike.
    kHardClears[0].Set(1);
    for (const int cleared : {1, 7, 59, 60}) {
        SCOPED_TRACE(cleared);
        OpenHub(cleared);
        const FormChosenLevel& map = *Home().formChosenLevel;
        // The map has a node beyond the 60 levels, so that the next marker and the plane still
        // have a place once all 60 are cleared.
        for (int level = 1; level <= 61; ++level) {
            EXPECT_EQ(Node(level).openLook->IsActive(), level <= cleared + 1) << level;
            EXPECT_EQ(Node(level).nextMarker->IsActive(), level == cleared + 1) << level;
            if (level <= 60) {
                EXPECT_EQ(Node(level).marks[0]->color == Node(1).marks[1]->color, level <= cleared) << level;
            }
        }
        EXPECT_NE(Node(1).marks[2]->color, Node(1).marks[1]->color);
        // A boss lights up for every four cleared levels, and the one after it is lit already: 7
        // cleared gives 7 / 4 = 1, so bosses 0 and 1 are white.
        for (int boss = 0; boss < 15; ++boss) EXPECT_EQ(map.ShowBoss[boss]->color == kWhite, boss <= cleared / 4);
        EXPECT_EQ(map.maybay->Position(), Node(cleared + 1).root->Position());
        // The plane lies at mid-height of the view only if the map has scrolled to it.
        EXPECT_LT(std::abs(map.maybay->Position().y), 2.f);
        if (cleared > 1) {
            EXPECT_LT(glm::distance(map.normal->points.back(), Node(cleared).root->LocalPosition()), 0.1f);
        }
    }
}

TEST_F(LevelMap, ALockedLevelExplainsAndTheNextOneLeadsToTheShop) {
    const FormCampaign& hub = OpenHub(3);
    ASSERT_TRUE(Press("ChosenLvByRayCast.TapLevel:5"));
    Engine::Run(0.5f);
    EXPECT_TRUE(Shows("This level is locked"));
    EXPECT_FALSE(HasChosen());
    ASSERT_TRUE(Press("DontOpen.Close"));
    Engine::Run(0.2f);

    ASSERT_TRUE(Press("ChosenLvByRayCast.TapLevel:4"));
    // The stored choice counts from 0, so level 4 is kept as 3.
    EXPECT_EQ(mandangchon.Get(), 3);
    // Once a level is chosen the hub can no longer be closed; the shop takes its place when the
    // spin ends.
    EXPECT_FALSE(Press("FormCampaign.Close"));
    Engine::Run(2.f);
    EXPECT_TRUE(Home().formMiniShop->IsShown());
    EXPECT_FALSE(hub.IsShown());
}

TEST_F(LevelMap, GoingBackDuringTheSpinKeepsTheHub) {
    const FormCampaign& hub = OpenHub(3);
    ASSERT_TRUE(Press("ChosenLvByRayCast.TapLevel:2"));
    Engine::Run(1.f);
    // Pressed one second into the spin, before the shop has come up. The three seconds that follow
    // would let an opening that was still pending show itself.
    ASSERT_TRUE(Press("FormMiniShop.Back"));
    Engine::Run(3.f);
    EXPECT_TRUE(hub.IsShown());
    EXPECT_EQ(Home().formChosenLevel->maybay->Position(), Node(4).root->Position());
    // The map must take a new choice after the one that was called off.
    ASSERT_TRUE(Press("ChosenLvByRayCast.TapLevel:3"));
    EXPECT_EQ(mandangchon.Get(), 2);
}

TEST_F(LevelMap, ASlideOrASecondFingerChoosesNothing) {
    OpenHub(3);
    Input::Press(0, PixelOf(2));
    Engine::Step();
    // The finger goes down on level 2 and comes up on level 3, so neither may count as tapped.
    Input::Move(0, PixelOf(3));
    Engine::Step();
    Input::Release(0);
    Engine::Run(0.2f);
    EXPECT_FALSE(HasChosen());

    Input::Press(0, PixelOf(2));
    Input::Press(1, PixelOf(3));
    // The second finger lifts first, and the first one, still on the level it pressed, must not
    // choose it either.
    for (const int finger : {1, 0}) {
        Engine::Run(0.1f);
        Input::Release(finger);
    }
    Engine::Run(0.2f);
    EXPECT_FALSE(HasChosen());
    // An ordinary tap on the same level works, so the refusals above were due to the gestures and
    // not to a map that takes no input.
    ASSERT_TRUE(Press("ChosenLvByRayCast.TapLevel:2"));
    EXPECT_TRUE(HasChosen());
}

// Level 11 needs 19 stars on hard and 39 on hell, and a star comes with each clear on each difficulty. While it is the
// level in progress, stars enough for hard still leave it locked, and the lock says why.
TEST_F(LevelMap, ALockedDifficultySaysWhatItWaitsFor) {
    // Stars are cleared levels plus hard clears. Row by row: 10 + 9 = 19 is enough for hard, but
    // level 11 is not cleared; 18 is too few; 19 is too few for hell and hard is open as well; 30
    // + 9 = 39 is enough, but hard is missing; 11 + 10 = 21 is too few although hard is done.
    const struct {
        int cleared, hardClears;
        bool hardClearedHere;
        int difficulty;
        const char* reason;
    } cases[] = {{10, 9, false, Difficulty::kHard, "NotCompleteNormal"},
                 {10, 8, false, Difficulty::kHard, "notEnoughStar"},
                 {11, 8, false, Difficulty::kHell, "NotEnoughNotCompleted"},
                 {30, 9, false, Difficulty::kHell, "NotCompleteHard"},
                 {11, 9, true, Difficulty::kHell, "notEnoughStar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Removes the hard clears of the previous row, which would otherwise add to this row's
        // stars.
        for (int level = 0; level < kCampaignLevelCount; ++level) kHardClears[level].Delete();
        for (int level = 0; level < c.hardClears; ++level) kHardClears[level].Set(1);
        // Index 10 is level 11, the level chosen below.
        if (c.hardClearedHere) kHardClears[10].Set(1);
        OpenHub(c.cleared);
        Done_GameController::Current->luachontenman(11);
        Engine::Run(2.f);
        ASSERT_TRUE(Press("FormMiniShop.DifficultySetting:" + std::to_string(c.difficulty)));
        const FormMiniShop& shop = *Home().formMiniShop;
        EXPECT_TRUE(shop.LockModeMiniShop->IsActive());
        EXPECT_FALSE(shop.StartMiniShop->IsActive());
        EXPECT_EQ(shop.lockText->text, Tr(c.reason));
    }
}

TEST_F(LevelMap, EachModeUnlocksAtExactlyItsLevel) {
    const std::string locks = "ScripUnLockBossAndEndLessMode.";
    OpenHub(5);
    // Five cleared levels are past the boss mode's level, yet without its stored key there is
    // neither an unlock to confirm nor a button that works.
    EXPECT_FALSE(Press(locks + "OkBoss"));
    EXPECT_FALSE(Press("FormCampaign.PressBossBtn"));
    ASSERT_TRUE(Press(locks + "ListenEndlessLock"));
    EXPECT_TRUE(Shows("Clear level 6"));

    for (const auto& [level, mode, key] :
         {std::tuple{4, "Boss", kBossModeUnlocked}, {6, "Endless", kEndlessModeUnlocked}}) {
        OpenHub(level);
        ASSERT_TRUE(Press(locks + "Ok" + mode));
        // The press only starts the unlocking; the key is written some time within the next 2.5
        // seconds.
        EXPECT_FALSE(key.Exists());
        Engine::Run(2.5f);
        EXPECT_EQ(key.Get(), 1);
        EXPECT_TRUE(Press(std::string("FormCampaign.Press") + mode + "Btn"));
    }

    // With the key gone and only 2 levels cleared, a record in the endless mode is enough by
    // itself to open it.
    kEndlessModeUnlocked.Delete();
    SetHighScore(kEndlessRecord, 1);
    OpenHub(2);
    EXPECT_TRUE(Press("FormCampaign.PressEndlessBtn"));
}

}  // namespace

}  // namespace hf
