/*
 * Checks how the player's ship answers fingers, shields, presents and the power mode, and that the
 * fighter records stay within the limits of the campaign. The ship tests give fingers in world
 * positions, let the engine advance so that the input takes effect, and then read the ship's place
 * or the session's state. The record test at the end needs no scene and reads the data alone.
 */
#include "FighterTest.h"
#include "core/screens/ManagerUIIngame.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/rig/Rig.h"
#include "platform/Store.h"
#include "services/remote/RemoteSetting.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/fighter/FighterData.h"
#include "session/fighter/ManageSekeletonPlayer.h"
#include "session/fighter/PlayerControll.h"
#include "session/hud/FormPause.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

class ShipTest : public FighterTest {
protected:
    // Input takes pixels, so the world position is converted first. The step lets the game see
    // this event before the next one is sent.
    static void Put(Vec2 world, int finger = 0) {
        Input::Press(finger, Screen::ToPixel(world));
        Engine::Step();
    }
    static void Slide(Vec2 world) {
        Input::Move(0, Screen::ToPixel(world));
        Engine::Step();
    }
    static void Lift(int finger = 0) {
        Input::Release(finger);
        Engine::Run(0.05f);
    }
    static bool IsAt(float x, float y) { return glm::distance(Ship().Position(), Vec2{x, y}) < 1e-3f; }
    // Goes by the session's current typeFighter, so the fighter has to be shown before its rig is
    // asked for.
    static Rig& Look() {
        return *Session().manageSkeletonPlayer->allTransformer.skeletonTransformers.at(Session().typeFighter);
    }

    // The short run gives the contact between present and ship time to be noticed.
    static void DropOnShip(int kind) {
        ManageSpawPresent::current->InstantPresent(kind, Ship().Position());
        Engine::Run(0.05f);
    }
};

TEST_F(ShipTest, ItKeepsItsDistanceFromTheFingerWithoutLagAndStaysInItsBox) {
    EnterPlay();
    // The grip is the ship's place minus the finger's: (0, -4) - (-1, -1) = (1, -3). A finger at
    // (-0.5, 1) therefore puts the ship at (0.5, -2).
    Put({-1.f, -1.f});
    EXPECT_TRUE(IsAt(0.f, -4.f));
    Slide({-0.5f, 1.f});
    EXPECT_TRUE(IsAt(0.5f, -2.f));
    // The grip asks for (3.5, -6), which the box cuts to (2.7, -4.7).
    Slide({2.5f, -3.f});
    EXPECT_TRUE(IsAt(2.7f, -4.7f));
    // With the old grip this asks for (3, -4), cut to (2.7, -4). A grip taken anew at the edge
    // would have given (2.2, -2.7).
    Slide({2.f, -1.f});
    EXPECT_TRUE(IsAt(2.7f, -4.f)) << "the edge does not shift the grip";
}

TEST_F(ShipTest, ASecondFingerFreezesItUntilBothAreLifted) {
    EnterPlay();
    Put({0.f, 0.f});
    Put({1.f, 0.f}, 1);
    // Lifting one of the two is not enough: the slide that follows still leaves the ship where it
    // was.
    Lift(1);
    Slide({1.f, 1.f});
    EXPECT_TRUE(IsAt(0.f, -4.f));
    Lift();
    Put({0.f, 0.f});
    Slide({1.f, 1.f});
    EXPECT_TRUE(IsAt(1.f, -3.f));
}

TEST_F(ShipTest, AMoveEndsTheSlowMotionButNotThePause) {
    EnterPlay();
    Put({0.f, 0.f});
    Time::scale = 0.1f;
    Slide({1.f, 0.f});
    EXPECT_EQ(Time::scale, 1.f);

    // A pause also changes the time scale, so the move has to tell it from slow motion: scale and
    // ship both stay as they are.
    ManagerUIIngame::current->formPause->isPause = true;
    Time::scale = 0.f;
    Slide({2.f, 0.f});
    EXPECT_EQ(Time::scale, 0.f);
    EXPECT_TRUE(IsAt(1.f, -4.f));
}

TEST_F(ShipTest, TheFirstTouchEndsTheFlyInAndTheHintAndPaysOnce) {
    // Enters through the gameplay scene itself, since the test needs the fly-in and the hint still
    // to be there.
    EnterGameplay();
    Engine::Run(2.f);
    // A Ref turns false once its object is gone, which is how the hint's end is seen below.
    const Ref<Object> hint = Session().playerControll().Tutorial;
    EXPECT_TRUE(hint->IsActive());
    // Allows for a single gift, although the ship is touched twice.
    const int gems = gem.Get() + RemoteSetting::current->FirstPlay_GiftGems_Number;

    Put({0.f, 0.f});
    // The touch stops the fly-in where it is, so the ship must still be at this height 2.4 s later
    // instead of sinking on to its usual place at -4.
    const float height = Ship().Position().y;
    EXPECT_GT(height, -2.f);
    Lift();
    Put({0.f, 0.f});
    Engine::Run(2.4f);
    EXPECT_TRUE(IsAt(0.f, height));
    EXPECT_FALSE(hint);
    EXPECT_EQ(gem.Get(), gems);
    EXPECT_EQ(Store::GetInt("Touch"), 2);
}

TEST_F(ShipTest, ANewShieldReplacesTheOldOneAndItsBlinking) {
    EnterPlay();
    Done_DestroyByContact1& contacts = Session().doneDestroyByContactPlayer();
    const auto exposed = [&] { return contacts.bodyCollider->IsEnabled(); };
    const auto hidden = [&] { return !contacts.Shield20s->IsActiveInHierarchy(); };
    // Reaches the blinking at the end of the first shield, when the shield is out of sight but the
    // body cannot be hit yet.
    ASSERT_TRUE(RunUntil(hidden, 3.f));
    EXPECT_FALSE(exposed());

    contacts.Settime();
    // Each false means that the whole time went by. Together they place the new shield's end
    // between 19.9 and 20.1 s, with no blink in the first 17.9 s.
    EXPECT_FALSE(RunUntil(hidden, 17.9f));
    EXPECT_FALSE(RunUntil(exposed, 2.f));
    EXPECT_TRUE(RunUntil(exposed, 0.2f));
    EXPECT_TRUE(hidden());
}

TEST_F(ShipTest, PresentsAreCollectedOnceWithOrWithoutTheShieldButOnlyInPlay) {
    EnterPlay();
    DropOnShip(PresentKind::kBulletLevel);
    EXPECT_EQ(Session().levelOfBullet, 2);
    // Lets the shield from the start run out, so that the next presents are met without it.
    Engine::Run(5.f);
    DropOnShip(2);
    EXPECT_EQ(Session().typeFighter, 2);
    DropOnShip(PresentKind::kPower);
    EXPECT_TRUE(Session().power);

    Session().Game_state = false;
    DropOnShip(1);
    EXPECT_EQ(Session().typeFighter, 2);
}

TEST_F(ShipTest, ADeathDuringTheWingsWarningLeavesOnePairForTheNextPowerMode) {
    EnterPlay();
    const PlayerControll& control = Session().playerControll();
    Session().Turn_On_StatePow();
    // The second wing object shows during the warning, and the death has to fall into just that
    // time.
    ASSERT_TRUE(RunUntil([&] { return control.childWingOfPower2->IsActiveInHierarchy(); }, 9.f));
    Session().ReSpawFighter();
    Engine::Run(3.f);
    Session().Turn_On_StatePow();
    EXPECT_TRUE(control.childWingOfPower->IsActiveInHierarchy());
    EXPECT_FALSE(control.childWingOfPower2->IsActiveInHierarchy());
}

TEST_F(ShipTest, EveryFighterTransformsInBothSkins) {
    EnterPlay();
    for (const InfoFighter& fighter : FighterData::Records()) {
        for (bool skinned : {false, true}) {
            SCOPED_TRACE(fighter.name);
            kTransformed[fighter.id_Fighter].Set(1);
            SetIndexTempSkin(fighter.id_Fighter, skinned);
            Session().ShowImagePlayer(fighter.id_Fighter);
            EXPECT_EQ(Look().Skin(), skinned ? fighter.nameSkinTransformersSkin() : fighter.nameSkinTransformers());
            EXPECT_NE(fighter.Portrait(skinned), fighter.RobotPortrait(skinned));

            // Set directly to 4, so that the single addition is the change that brings the
            // transformed look.
            Session().levelOfBullet = 4;
            Session().Addition_Bullet(1);
            Engine::Run(1.f);
            EXPECT_EQ(Look().Animation(), "idle_3");
            Session().OnPow();
            Engine::Run(1.f);
            EXPECT_EQ(Look().Animation(), "idle_5");
            Session().Turn_Off_Fire();
        }
    }
}

TEST(FighterRecords, TheTutorialsStepsAreFreeAndEveryStepOpensWithinTheCampaign) {
    const InfoFighter& first = FighterData::Records().front();
    // The tutorial has the player take these first steps, so they must cost nothing.
    EXPECT_EQ(first.lstUpgradeDmg.at(0).value + first.lstUpgradeWeapon.at(0).value, 0);
    EXPECT_LE(std::max(first.firstLvCampaignPassUpgradeDmg, first.firstLvCampaignPassUpgradeWP), 1);

    for (const InfoFighter& fighter : FighterData::Records()) {
        SCOPED_TRACE(fighter.name);
        // Each weapon level past the eleventh asks for 3 more campaign levels, each damage level
        // for 2. A weapon with 15 levels that starts at 10 would need 10 + 3 * 4 = 22.
        EXPECT_LE(fighter.firstLvCampaignPassUpgradeWP + 3 * (fighter.MaxUpgradeWp() - 11), kCampaignLevelCount);
        EXPECT_LE(fighter.firstLvCampaignPassUpgradeDmg + 2 * (fighter.MaxUpgradeDmg() - 11), kCampaignLevelCount);
        EXPECT_EQ(fighter.isBuyByGem, fighter.id_Fighter >= 5) << "the shop's currency icon goes by the number";
    }
}

}  // namespace
}  // namespace hf
