#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/PopupPaper.h"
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
    ClassPlayerPreft::LevelName.Set(8);
    EnterHome();
    FormMenuHome& menu = *ManagerUIHome::current->formMenuHome;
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
    for (const auto& [what, counters, dot] : cases) {
        SCOPED_TRACE(what);
        for (int n : {0, 114}) StoredInt{"Q" + std::to_string(n)}.Set(0);
        for (const auto& [key, value] : counters) StoredInt{key}.Set(value);
        reopen();
        EXPECT_EQ(menu.chamdo->IsActive(), dot);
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
    EXPECT_TRUE(ManagerUIHome::current->formDailyGift->isOpened);
    EXPECT_FALSE(menu.chamdo->IsActive());
    EXPECT_EQ(entries.front()->progressText->text, "0/2");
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
                StoredInt{"Q" + std::to_string(goal.num_quest)}.Set(target - 1);
                entry->SetProgress();
                for (const Text* label : entry->object.FindAllInChildren<Text>()) {
                    EXPECT_FALSE(label->object.IsActiveInHierarchy() && label->Overflows())
                        << "'" << label->text << "' of goal " << goal.num_quest << " at tier " << tier;
                }
            }
            kTiersClaimed[goal.num_quest].Set(0);
        }
    }
}

}  // namespace
}  // namespace hf
