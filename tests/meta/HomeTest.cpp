#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/PopupPaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/calendar/FormDailyGift.h"
#include "meta/home/FormMenuHome.h"
#include "meta/quests/Controller_Each_Quest.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/rewards/FormEarnGift.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormShopCoin.h"
#include "services/Gifts.h"
#include "support/GameTest.h"

namespace hf {
namespace {

using HomeScreens = GameTest;

TEST_F(HomeScreens, TheRevealGrantsNothingAndShowsItsLatestGifts) {
    EnterHome();
    const int gold = ClassPlayerPreft::gold.Get();
    FormEarnGift& reveal = *ManageUIAllScene::current->formEarnGift;
    RevealGifts({{"gold", 1}, {"gem", 2}, {"Present3", 3}, {"Present4", 4}});
    RevealGifts({{"gold", 500}, {"gem", 7}});
    Engine::Run(2.f);
    for (std::size_t i = 0; i < reveal.slots.size(); ++i) EXPECT_EQ(reveal.slots[i].root->IsActiveInHierarchy(), i < 2);
    EXPECT_TRUE(reveal.slots[0].amount->text.ends_with("500"));

    ASSERT_TRUE(Press("FormEarnGift.ClickOK"));
    EXPECT_TRUE(RunUntil([&] { return !reveal.IsShown(); }, 5.f));
    EXPECT_EQ(ClassPlayerPreft::gold.Get(), gold);
}

TEST_F(HomeScreens, ThePromptLowersTheBarAndLeadsToTheShop) {
    EnterHome();
    const ManageUIAllScene& screens = *ManageUIAllScene::current;
    const Vec2 usual = CurrencyBar()->recGem->Position();
    screens.formBuyGemOrNo->OpenAndSetName(true);
    Engine::Run(1.f);
    EXPECT_NE(CurrencyBar()->recGem->Position(), usual);

    ASSERT_TRUE(Press("FormBuyGemOrNo.OpenShopIAP"));
    Engine::Run(1.f);
    EXPECT_TRUE(screens.formShopCoin->IsShown());
    EXPECT_FALSE(screens.formBuyGemOrNo->IsShown());
    EXPECT_EQ(CurrencyBar()->recGem->Position(), usual);
}

// The home menu's entries for quests, in the order of the strip: the three main daily tasks, then the achievements.
std::vector<Controller_Each_Quest*> QuestEntries() {
    return ManagerUIHome::current->formMenuHome->object.FindAllInChildren<Controller_Each_Quest>();
}

TEST_F(HomeScreens, TheQuestEntriesAreRefreshedOnEachOpeningAndTheRedDotReadsThem) {
    // Below the level of the 30-day pack, which would hide the menu.
    ClassPlayerPreft::LevelName.Set(3);
    EnterHome();
    FormMenuHome& menu = *ManagerUIHome::current->formMenuHome;
    // The calendar of the first day goes, so that the openings below take their usual way.
    FormDailyGift& calendar = *ManagerUIHome::current->formDailyGift;
    calendar.Close();
    ASSERT_TRUE(RunUntil([&] { return !calendar.isOpened; }, 2.f));
    const auto entries = QuestEntries();
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries.front()->goal.num_quest, 114);
    EXPECT_EQ(entries.back()->goal.num_quest, 8);
    const auto reopen = [&] {
        menu.Close();
        menu.Open();
        Engine::Step();
    };

    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> counters;
        bool dot;
    };
    // Today's ordinary tasks are left to the quest screen's own badge.
    std::vector<std::pair<std::string, int>> ordinaryTasks;
    for (int n = 100; n <= 113; ++n) ordinaryTasks.emplace_back("Q" + std::to_string(n), 999);
    const Case cases[] = {
        {"nothing to claim", {}, false},
        {"ordinary daily tasks", ordinaryTasks, false},
        {"a main daily task", {{"Q114", 2}}, true},
        {"an achievement", {{"Q0", 250}}, true},
    };
    // An opening over a menu that already shows refreshes the entries as well, though none of them is enabled anew.
    for (const bool closedFirst : {true, false}) {
        for (const auto& [what, counters, dot] : cases) {
            SCOPED_TRACE(std::string(what) + (closedFirst ? "" : ", over the menu"));
            for (int n : {0, 114}) StoredInt{"Q" + std::to_string(n)}.Set(0);
            for (const auto& [key, value] : counters) StoredInt{key}.Set(value);
            if (closedFirst) {
                reopen();
            } else {
                ASSERT_TRUE(menu.object.IsActiveInHierarchy());
                menu.Open();
                Engine::Step();
            }
            EXPECT_EQ(menu.chamdo->IsActive(), dot);
        }
    }
    // The last case left the achievement's entry lit, and the main task's entry at its count.
    EXPECT_TRUE(entries.at(3)->Getbtn->IsActive());
    EXPECT_FALSE(entries.front()->Getbtn->IsActive());
    EXPECT_EQ(entries.front()->progressText->text, "0/2");

    // A new day, found on the way in, takes an unclaimed main task away from the entries and the dot.
    StoredInt{"Q0"}.Set(0);
    StoredInt{"Q114"}.Set(2);
    reopen();
    ASSERT_TRUE(menu.chamdo->IsActive());
    Clock::Advance(std::chrono::hours(24));
    reopen();
    EXPECT_TRUE(calendar.isOpened);
    EXPECT_FALSE(menu.chamdo->IsActive());
    EXPECT_EQ(entries.front()->progressText->text, "0/2");
}

// With every offer of the moment shown, no two targets of the home menu share a pixel, on a 9:16 and a 9:20 screen.
// The quest strip counts as one, since it shows its entries only within itself.
TEST_F(HomeScreens, EveryTargetOfTheHomeMenuHasItsOwnPlaceWithEveryOfferShown) {
    // Below the level of the 30-day pack, which would hide the menu on the second entry.
    ClassPlayerPreft::LevelName.Set(3);
    for (const float height : {960.f, 1200.f}) {
        SCOPED_TRACE(height);
        Screen::size = {540.f, height};
        EnterHome();
        FormMenuHome& menu = *ManagerUIHome::current->formMenuHome;
        ASSERT_TRUE(menu.IsShown());
        for (const auto& offer : {menu.BtnAllOfferHome, menu.GOLDEN_PACK, menu.ButonDonate_Menu, menu.BTN_Sale_Fighter})
            offer->SetActive(true);
        Engine::Step();

        std::vector<const Object*> targets;
        for (const ScrollView* strip : menu.object.FindAllInChildren<ScrollView>()) targets.push_back(&strip->object);
        for (const Button* button : menu.object.FindAllInChildren<Button>()) {
            if (button->object.IsActiveInHierarchy() && !button->object.Find<Controller_Each_Quest>())
                targets.push_back(&button->object);
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            for (std::size_t j = i + 1; j < targets.size(); ++j) {
                EXPECT_FALSE(targets[i]->WorldRect().Overlaps(targets[j]->WorldRect()))
                    << targets[i]->Describe() << " and " << targets[j]->Describe();
            }
        }
    }
}

TEST_F(HomeScreens, EveryQuestEntryFitsEachOfItsTiersInBothLanguages) {
    ClassPlayerPreft::LevelName.Set(8);
    EnterHome();
    ASSERT_EQ(QuestEntries().size(), 12u);
    for (const int language : {0, 1}) {
        ClassPlayerPreft::SetLanguage.Set(language);
        PopupPaper::Current->UpdateLanguage();
        for (const Controller_Each_Quest* entry : QuestEntries()) {
            const Goal& goal = entry->goal;
            for (std::size_t tier = 0; tier <= goal.tiers.size(); ++tier) {
                kTiersClaimed[goal.num_quest].Set(int(tier));
                const int target = goal.tiers.at(std::min(tier, goal.tiers.size() - 1)).target;
                // Short of the target, and at it, with the claim sticker.
                for (const int counter : {target - 1, target}) {
                    StoredInt{"Q" + std::to_string(goal.num_quest)}.Set(counter);
                    entry->SetProgress();
                    for (const Text* label : entry->object.FindAllInChildren<Text>()) {
                        EXPECT_FALSE(label->object.IsActiveInHierarchy() && label->Overflows())
                            << "'" << label->text << "' of goal " << goal.num_quest << " at tier " << tier;
                    }
                }
            }
            kTiersClaimed[goal.num_quest].Set(0);
        }
    }
}

}  // namespace
}  // namespace hf
