#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/ui/Text.h"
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

}  // namespace
}  // namespace hf
