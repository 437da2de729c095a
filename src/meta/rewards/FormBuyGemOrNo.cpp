/*
 * Prompts for missing gems or coins, with one flag choosing the caption, text, picture and shop
 * tab. How it closes depends on whether the shop is up by then.
 */
#include "meta/rewards/FormBuyGemOrNo.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/screens/RewardPicture.h"
#include "core/texts/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormShopCoin.h"
#include "session/Done_GameController.h"
#include "session/hud/FormSaveMe.h"

namespace hf {

void FormBuyGemOrNo::OpenAndSetName(bool aboutGems) {
    isGem = aboutGems;
    txtButton->text = ToUpper(Tr(isGem ? "GemBtn" : "CoinBtn"));
    txtDix->text = Tr(isGem ? "BuyMore2" : "BuyMore3");
    imgButon->picture = RewardPicture(isGem ? "gem" : "gold");
    Open();
}

void FormBuyGemOrNo::Close() {
    const auto play = ManagerUIIngame::current;
    const bool shopIsUp = ManageUIAllScene::current->formShopCoin->IsShown();
    // The revive offer returns only if it is due and the shop isn't covering the screen; otherwise
    // just the currency bar goes back.
    if (play && play->formSaveMe->isShowAgain && !shopIsUp) {
        play->formSaveMe->Open();
        controller->CountTimeSaveMe();
    } else {
        CurrencyBar()->ResetPosCurrency();
    }
    FormBase::Close();
    // Behind the shop the countdown stays held: the shop lets it go on.
    if (!shopIsUp) Disable();
}

void FormBuyGemOrNo::OpenShopIAP() {
    // The shop must open first: Close then finds it up and leaves the revive offer and its
    // countdown alone.
    OpenShopTab(isGem ? ShopTab::kGems : ShopTab::kCoins);
    Close();
}

}  // namespace hf
