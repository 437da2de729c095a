/*
 * Plays the prize rules against the stored values and checks the counts that come out, since the
 * tickets, pieces, cards and dates they use live in the Store or in stored counters. The rule
 * tests call boxes, card packs, the calendar and goals directly. The last test goes through the
 * home screen instead: it presses the buttons and compares the pictures and amounts shown with
 * what the Store gained. State carries over from draw to draw within a test, so the order of calls
 * matters.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include "core/screens/ManagerUIHome.h"
#include "core/screens/RewardPicture.h"
#include "core/state/Timestamp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/boxes/FormOpenBoxOrCard.h"
#include "meta/calendar/Calendar.h"
#include "meta/cards/CardPacks.h"
#include "meta/quests/Goal.h"
#include "platform/Store.h"
#include "support/GameTest.h"

namespace hf {
namespace {

using namespace std::chrono_literals;
using PrizeRulesTest = EngineTest;
using PrizeScreensTest = GameTest;

// Marks the skin of each fighter as owned, which leaves the seven skin slots of a box with nothing
// to give.
void OwnEverySkin() {
    for (int fighter = 0; fighter < kFighterCount; ++fighter) ClassPlayerPreft::kSkinOwned[fighter].Set(1);
}

TEST_F(PrizeRulesTest, ABagfulGivesEachSlotAsOftenAsItsWeightAcrossARestart) {
    OwnEverySkin();
    for (const BoxKind& kind : BoxKind::All()) {
        std::vector<int> expected = kind.newSX, drawn(kBoxSlots);
        // These seven slots hold skin pieces. With the skins owned they must not be drawn, so they
        // also don't count towards the size of the bagful.
        for (const int skinSlot : {12, 13, 14, 17, 18, 19, 20}) expected[skinSlot] = 0;
        const int bagful = std::accumulate(expected.begin(), expected.end(), 0);
        // A new BoxBag for each draw stands for a restart: the tickets left must come from the
        // Store, not from the object. Drawing exactly one bagful without replacement makes the
        // counts equal to the weights, whatever the random order.
        for (int i = 0; i < bagful; ++i) ++drawn[BoxBag(kind).CickRD()];
        EXPECT_EQ(drawn, expected) << kind.title;
        // The draw that empties the bag also refills it, so the count of draws is back at 0 and
        // slot 0 has its full weight again.
        EXPECT_EQ(Store::GetInt(kind.nameOfTime), 0);
        EXPECT_EQ(Store::GetInt(kind.nameOfProbability + "0"), kind.newSX[0]);
    }
}

TEST_F(PrizeRulesTest, PiecesStopAtAWholeSkinAndEveryDrawStillPays) {
    const BoxKind& kind = BoxKind::All()[2];
    BoxBag bag(kind);
    for (int i = 0; i < 1000; ++i) {
        // The snapshot has to precede the draw, as the gift's key is known only afterwards. A key
        // not stored yet counts as 0 held.
        const auto before = Store::All();
        const Gift gift = kind.Reward(bag.CickRD());
        const int held = before.contains(gift.key) ? std::get<int>(before.at(gift.key)) : 0;
        ASSERT_EQ(Store::GetInt(gift.key), held + gift.amount);
    }
    // The number of pieces that makes each skin whole. 1000 draws must reach each count and not
    // pass it.
    const std::map<std::string, int> whole{{"skin0", 6}, {"skin1", 6}, {"skin2", 5}, {"skin3", 8},
                                           {"skin4", 7}, {"skin5", 9}, {"skin6", 10}};
    for (const auto& [piece, count] : whole) EXPECT_EQ(Store::GetInt(piece), count) << piece;
    EXPECT_EQ(bag.Percent(12), 0.f);
}

TEST_F(PrizeRulesTest, ABagThatIsEmptyOrPastItsSizeIsRefilled) {
    const BoxKind& kind = BoxKind::All()[0];
    BoxBag bag(kind);
    // 500 draws are more than a bag holds, so the next draw finds the bag used up and the count
    // ends at 0.
    Store::SetInt(kind.nameOfTime, 500);
    bag.CickRD();
    EXPECT_EQ(Store::GetInt(kind.nameOfTime), 0);

    // Here the count alone looks plausible, but no slot has a ticket left. The bag is refilled
    // before the draw, which then counts as the first of the new bag.
    Store::SetInt(kind.nameOfTime, 40);
    for (int slot = 0; slot < kBoxSlots; ++slot) StoredInts(kind.nameOfProbability)[slot].Set(0);
    bag.CickRD();
    EXPECT_EQ(Store::GetInt(kind.nameOfTime), 1);

    // Tickets that a save edited by hand holds beyond what an integer can sum draw from the slots that hold them.
    for (int slot = 0; slot < kBoxSlots; ++slot) StoredInts(kind.nameOfProbability)[slot].Set(0);
    // INT_MAX + 10 overflows an int, so the sum of tickets needs a wider type or a limit. Slots 0
    // and 5 are the only ones with tickets.
    StoredInts(kind.nameOfProbability)[0].Set(INT_MAX);
    StoredInts(kind.nameOfProbability)[5].Set(10);
    for (int draw = 0; draw < 20; ++draw) EXPECT_THAT(bag.CickRD(), testing::AnyOf(0, 5));
}

TEST_F(PrizeRulesTest, CardsFollowTheirOddsAndEveryFifthPackAddsARareOne) {
    for (int i = 0; i < 20000; ++i) CardPacks::DrawCard(CardPacks::kGemOdds);
    // The counts add up to the 20000 draws. The tolerance is a seventh in whole numbers: 857 for
    // the 6000, 57 for the 400.
    const int expected[] = {6000, 5000, 3600, 2400, 1800, 800, 400};
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        EXPECT_NEAR(StoredInts("CountCardTranform")[fighter].Get(), expected[fighter], expected[fighter] / 7);
    }
    for (int pack = 1; pack <= 100; ++pack) {
        const auto bonus = CardPacks::EarnTurnBonus();
        ASSERT_EQ(bonus.has_value(), pack % 5 == 0);
        // A pack without a bonus passes through the default of 5. A real bonus has to be fighter 5
        // or higher.
        EXPECT_GE(bonus.value_or(5), 5);
    }
}

TEST_F(PrizeRulesTest, AnyOtherDateMovesTheCalendarOnByOneCell) {
    // Noon keeps each visit twelve hours away from a change of date.
    const Clock::Time noon = std::chrono::sys_days(std::chrono::year(2025) / 1 / 15) + 12h;
    // A gap of many days moves on by one cell just as a single day does, and so does a date before
    // the last one: after +240h the visit at -48h goes from cell 2 to 3. A second visit on one
    // date changes nothing.
    const struct {
        std::chrono::hours offset;
        bool isNew;
        int cell;
    } visits[] = {{0h, true, 0}, {0h, false, 0}, {24h, true, 1}, {240h, true, 2}, {-48h, true, 3}};
    for (const auto& [offset, isNew, cell] : visits) {
        Clock::UseVirtual(noon + offset);
        EXPECT_EQ(Calendar::BeginNewDay(), isNew);
        EXPECT_EQ(Calendar::CountDay.Get(), cell);
    }
}

TEST_F(PrizeRulesTest, EachDayHasEightDifferentTasksThatCanBeWorkedOn) {
    // The task numbers that can be worked on. Over 60 days the draws must bring up each of these
    // and no other.
    const std::set<int> raised{100, 101, 103, 105, 106, 107, 108, 109, 110, 111, 112, 113, 120, 121, 122};
    std::set<int> seen;
    for (int day = 0; day < 60; ++day) {
        DrawDailyTasks();
        std::set<int> today;
        for (int row = 0; row < int(Goal::DailyTasks().size()); ++row) {
            if (IsTaskOfToday(row)) today.insert(Goal::DailyTasks()[row].num_quest);
        }
        // A set drops repeats, so a number drawn twice on a day would lower the size. The check
        // comes before merge, which moves the new numbers out of today.
        ASSERT_EQ(today.size(), 8u);
        seen.merge(today);
    }
    EXPECT_EQ(seen, raised);
}

TEST_F(PrizeRulesTest, ATimeGoalNeedsItsWaveAndATimeBelowTheTarget) {
    const Goal& goal = Goal::Achievements()[10];
    // A time goal is met by a lower number: at wave 20 the target itself is not enough and target
    // - 1 is. Before wave 20 the counter reads 100000, so even a time of 1 can't be claimed.
    const int target = goal.CurrentTier().target;
    const struct {
        int wave, time;
        bool claimable;
    } cases[] = {{19, 1, false}, {20, target, false}, {20, target - 1, true}};
    for (const auto& [wave, time, claimable] : cases) {
        Store::SetInt("highscore200", wave);
        Store::SetInt("Q10", time);
        goal.CheckLevel();
        EXPECT_EQ(goal.IsClaimable(), claimable);
        EXPECT_EQ(goal.Counter(), wave < 20 ? 100000 : time);
    }
}

TEST_F(PrizeScreensTest, TheRevealOfEachKindOfBoxShowsWhatWasGranted) {
    Store::SetInt("removeAdsForever", 1);
    Store::SetString("begindaily", DateText(Clock::TrustedNow()));
    EnterHome();
    const FormOpenBoxOrCard& reveal = *ManagerUIHome::current->formOpenBoxOrCard;
    for (const BoxKind& kind : BoxKind::All()) {
        kind.Held().Set(1);
        ManagerUIHome::current->formLuckyBox->Open();
        Engine::Run(1.f);
        std::map<std::string, int> expected;
        // Totals before the box is opened; the amounts shown are added to them below.
        for (const std::string& key : BoxKind::tenPhanThuong()) expected[key] = Store::GetInt(key);

        ASSERT_TRUE(Press("OpenLuckyBox.KiemTraSLBox:" + std::to_string(kind.typeBox)));
        ASSERT_TRUE(RunUntil([&] { return reveal.claim->IsActive(); }, 3.f));
        for (auto& [key, total] : expected) {
            for (int frame = 0; frame < kDrawsEachBox; ++frame) {
                // Several frames can show the same prize, so all frames with this key's picture
                // are added up.
                if (reveal.arrImgGift[frame]->picture != RewardPicture(key)) continue;
                // Two characters stand before the number, and the commas must go because stoi
                // would stop at the first: "1,500" would read as 1.
                std::string amount = reveal.arrTxtGift[frame]->text.substr(2);
                std::erase(amount, ',');
                total += std::stoi(amount);
            }
            EXPECT_EQ(Store::GetInt(key), total) << key;
        }
        Engine::Run(0.5f);
        ASSERT_TRUE(Press("FormOpenBoxOrCard.Claim"));
    }
}

}  // namespace
}  // namespace hf
