/*
 * Keeps the two currency counters up to date and moves them between their usual place and the
 * pop-up layout. Opening rereads the stored totals, so calling Open on a visible bar refreshes it.
 */
#include "meta/rewards/FormTitleCoinAndGem.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/ui/Text.h"
#include "meta/shop/FormShopCoin.h"

namespace hf {

void OpenShopTab(int tab) {
    FormShopCoin& shop = *ManageUIAllScene::current->formShopCoin;
    shop.Open();
    shop.Press_three_btn(tab);
}

void FormTitleCoinAndGem::Open() {
    UpdateGold();
    FormBase::Open();
}

void FormTitleCoinAndGem::UpdateGold() const {
    coin->text = std::to_string(ClassPlayerPreft::gold.Get());
    gem->text = std::to_string(ClassPlayerPreft::gem.Get());
}

// Anchor and height change together, because the height is measured from the anchor; x is kept. A
// reset gives the top anchor and y = -44 by default. While moved, the plus buttons are hidden and
// ClickCurrency does nothing.
void FormTitleCoinAndGem::Place(Vec2 anchor, float posY, bool moved) {
    for (const auto& counter : {recCoin, recGem})
        counter->SetAnchor(anchor).SetLocalPosition({counter->LocalPosition().x, posY});
    isSetPosCurrency = moved;
    SetActiveImgCurrency(!moved);
}

void FormTitleCoinAndGem::SetPosStoreCurrency(float posY) { Place(Anchor::kCentre, posY, true); }
void FormTitleCoinAndGem::ResetPosCurrency() { Place(Anchor::kTop, posDefault, false); }

void FormTitleCoinAndGem::SetActiveImgCurrency(bool isOn) const {
    imgPlusCoin->SetActive(isOn);
    imgPlusGem->SetActive(isOn);
}

void FormTitleCoinAndGem::ClickCurrency(int index) const {
    if (!isSetPosCurrency) OpenShopTab(index);
}

}  // namespace hf
