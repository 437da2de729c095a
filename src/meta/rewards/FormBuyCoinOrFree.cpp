/*
 * Sends the player from a money prompt to the shop. Both money prompts close before the shop
 * opens, and closing also restores the currency bar and a held revive countdown.
 */
#include "meta/rewards/FormBuyCoinOrFree.h"

#include "core/screens/ManageUIAllScene.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormShopCoin.h"
#include "session/Done_GameController.h"

namespace hf {

void FormBuyCoinOrFree::Close() {
    CurrencyBar()->ResetPosCurrency();
    FormBase::Close();
    Disable();
}

void FormBuyCoinOrFree::BuyMore() {
    Close();
    ManageUIAllScene::current->formBuyGemOrNo->Close();
    OpenShopTab(controller->countAmountUseRevival < 1 ? ShopTab::kCoins : ShopTab::kGems);
}

}  // namespace hf
