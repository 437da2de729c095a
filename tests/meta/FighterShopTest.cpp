/*
 * Drives the fighter screen by pressing its named buttons, then reads the stored levels, counters
 * and currencies, and the session's preview fighter. A test sets the stored progress, opens the
 * shop at a number of cleared levels, presses and compares. Opening enters the home scene again,
 * so what the screen shows at first comes from values stored before it, while a balance set
 * afterwards must be honoured at the press.
 */
#include "core/screens/ManageUIAllScene.h"
#include "engine/input/Input.h"
#include "meta/MenuTest.h"
#include "meta/fighters/FighterRules.h"
#include "meta/fighters/FormFighter.h"
#include "services/screens/FormSubscription.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"
#include "session/guns/BuletPlayerController.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

class FighterShop : public MenuTest {
protected:
    static FormFighter& OpenShop(int cleared) { return OpenAlone(&ManagerUIHome::formFighter, cleared); }
    // Bullets that exist without being live are left out, so zero means that none is flying.
    static int ShotsInFlight() {
        return int(std::ranges::count_if(Scene::FindAll<BuletPlayerController>(), &Component::IsLive));
    }
};

TEST_F(FighterShop, EveryLadderCanBeClimbedAndNoDiscountPassesItsPrice) {
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        for (const Track track : {Track::Power, Track::Limit}) {
            // Climbs from the fighter's current level to the top; a Raise that left the level as
            // it was would keep this loop running forever.
            for (const UpgradeTrack ladder(fighter, track); !ladder.IsMaxed(); ladder.Raise()) {
                SCOPED_TRACE(testing::Message() << "fighter " << fighter << " at " << ladder.Level());
                EXPECT_LE(ladder.Gate(), kCampaignLevelCount);
                // The body runs before the first video is counted, so the full price is checked
                // too, and then again after each video until one completes the step. Steps whose
                // value is 0 are free and need no positive price.
                do {
                    EXPECT_TRUE(ladder.SalePrice() > 0 || ladder.Step().value == 0);
                } while (!ladder.CountVideo());
            }
        }
    }
}

TEST_F(FighterShop, TheFirstStepsAreFreeAndTheNextWaitForTheCampaign) {
    gold.Set(0);
    const FormFighter& shop = OpenShop(1);
    ASSERT_TRUE(Press("FormFighter.Upgrade_power"));
    ASSERT_TRUE(Press("FormFighter.Upgrade_limitlv"));
    // With no coins in stock, both presses could succeed only as free steps, and the quest counter
    // below counts the two of them together.
    EXPECT_EQ(shop.power.level->text, "11/30");
    EXPECT_EQ(GetLimitLv(0), 11);
    EXPECT_EQ(GetQuest(105), 2);
    EXPECT_FALSE(shop.power.pointer->IsActive());
    EXPECT_FALSE(StoredInt{"FirstTimeUpgrade"}.Exists());

    // Only the last row may pay. With 2 levels cleared even 9,999 coins buy nothing; with 3
    // cleared, 549 is one coin short and 550 leaves exactly 0. The press itself is accepted in all
    // three.
    for (const auto& [cleared, coins, power] : {std::tuple{2, 9999, 11}, {3, 549, 11}, {3, 550, 12}}) {
        gold.Set(coins);
        OpenShop(cleared);
        ASSERT_TRUE(Press("FormFighter.Upgrade_power"));
        EXPECT_EQ(GetPower(0), power);
        EXPECT_EQ(gold.Get(), power == 12 ? 0 : coins);
    }
    ASSERT_TRUE(Press("FormFighter.Close"));
    EXPECT_TRUE(Home().formSubscription->IsShown());
}

TEST_F(FighterShop, ThePriceShownIsThePriceCharged) {
    struct Case {
        int power, videos, sale, price;
        StoredInt stock;
    };
    // The step from 14 costs 10 gems, and the one from 15 costs 1,550 coins.
    for (const Case& c : {Case{15, 0, 0, 1550, gold}, Case{15, 1, 0, 950, gold}, Case{15, 1, 1, 760, gold},
                          Case{14, 1, 0, 6, gem}, Case{14, 1, 1, 5, gem}}) {
        SetPower(0, c.power);
        // The slots count from level 10, so the videos for the step from 15 are in slot 5 and
        // those for the step from 14 in slot 4.
        StoredInts{"Fighter0VideoPower"}[c.power - 10].Set(c.videos);
        // The sale takes a fifth off what the videos have left: 950 coins become 760, and 6 gems
        // become 5, since 4.8 is brought to a whole gem.
        kUpgradeSale.Set(c.sale);
        const FormFighter& shop = OpenShop(20);
        // Stocks exactly the price expected on the label, so a charge of any other size would
        // leave a balance or buy nothing.
        c.stock.Set(c.price);
        EXPECT_EQ(shop.power.price->text, c.price == 1550 ? "1,550" : std::to_string(c.price));
        ASSERT_TRUE(Press("FormFighter.Upgrade_power"));
        EXPECT_EQ(GetPower(0), c.power + 1);
        EXPECT_EQ(c.stock.Get(), 0);
    }
}

TEST_F(FighterShop, VideosBuyAStepAndStopAtTheTop) {
    SetLimitLv(0, 11);
    FormFighter& shop = OpenShop(4);
    // The step from 11 takes three videos: the first two leave the limit alone and the third
    // raises it to 12. The fourth finds the top reached.
    for (const int expected : {11, 11, 12, 12}) {
        shop.Upgrade_LimitLV_By_Video();
        EXPECT_EQ(GetLimitLv(0), expected);
    }
    // Slot 1 belongs to the step from 11; it still reads 3, so the fourth call was not counted.
    EXPECT_EQ(StoredInt{"Fighter0VideoLimitLV1"}.Get(), 3);
    EXPECT_FALSE(Press("FormFighter.Upgrade_limitlv"));
    EXPECT_FALSE(Press("FormFighter.BeforeCheckUpgradeLimitLv"));
}

TEST_F(FighterShop, AFighterNeedsItsLevelAndItsCurrency) {
    // A recognizable value, which must have been copied to the fighter's own key by the end of the
    // test.
    kQuest[0].Set(321);
    // Each refused row misses one condition by one: 11 levels instead of 12, then 399 gems instead
    // of 400.
    for (const auto& [cleared, gems, bought] : {std::tuple{11, 400, false}, {12, 399, false}, {12, 400, true}}) {
        const FormFighter& shop = OpenShop(cleared);
        gold.Set(99999);
        gem.Set(gems);
        ASSERT_TRUE(Press("FormFighter.ChosenPlayer:5"));
        EXPECT_EQ(shop.NOTEBUYFIGHTER->IsActive(), bought);
        // Despite the button's name this fighter is paid for in gems, which is why the coins must
        // stay at 99999.
        ASSERT_TRUE(Press("FormFighter.BuyByGold"));
        EXPECT_EQ(OwnsFighter(5), bought);
        EXPECT_EQ(shop.streng->IsActive(), bought);
        EXPECT_EQ(gem.Get(), bought ? 0 : gems);
        EXPECT_EQ(gold.Get(), 99999);
    }
    EXPECT_EQ(StoredInt{"damua5_countEnemy"}.Get(), 321);
}

TEST_F(FighterShop, CombatPowerFollowsLimitPowerSkinAndVip) {
    EnterHome();
    SetLimitLv(0, 11);
    SetPower(0, 20);
    EXPECT_EQ(CombatPower(0), 46 * 20);
    kSkinWorn[0].Set(1);
    currentVip.Set(4);
    // The product is 1159.2, of which the whole part is kept.
    EXPECT_EQ(CombatPower(0), 1159);  // 920 x 1.2 x 1.05
    EXPECT_EQ(TotalCombatPower(), CombatPower(0) + CombatPower(1) + CombatPower(2));
}

TEST_F(FighterShop, ThePreviewFollowsSwipesAndEndsWithTheScreen) {
    FormFighter& shop = OpenShop(1);
    const Done_GameController& session = *Done_GameController::Current;
    EXPECT_TRUE(RunUntil([] { return ShotsInFlight() > 0; }, 1.f));

    Input::Press(0, {400.f, 600.f});
    // Drags the finger left from 400 to 120 in moves of 20 pixels, with an engine step before
    // each, so that the screen sees a motion and not a single jump.
    for (float x = 380.f; x > 100.f; x -= 20.f) {
        Engine::Step();
        Input::Move(0, {x, 600.f});
    }
    Input::Release(0);
    Engine::Run(0.5f);
    EXPECT_EQ(session.typeFighter, 1);

    // From fighter 1 the first step back reaches 0 and the second wraps round to 6; the step
    // forward below wraps back to 0.
    shop.PreviousPlayer();
    shop.PreviousPlayer();
    Engine::Run(0.5f);
    EXPECT_EQ(session.typeFighter, 6);
    shop.NextPlayer();
    EXPECT_EQ(session.typeFighter, 0);

    // Lets the preview run on, so that closing has a chance to meet shots in flight.
    Engine::Run(2.f);
    shop.Close();
    EXPECT_FALSE(session.fighter->IsActive());
    EXPECT_EQ(ShotsInFlight(), 0);
}

}  // namespace

}  // namespace hf
