/*
 * Applies the chosen steps to the currency bar in a fixed order, up after down and close after
 * open, if there is a bar.
 */
#include "core/screens/MoveCurrency.h"

#include "core/screens/ManageUIAllScene.h"
#include "meta/rewards/FormTitleCoinAndGem.h"

namespace hf {

void MoveCurrency::Apply(bool moveDown, bool moveUp, bool open, bool close) {
    const auto bar = CurrencyBar();
    if (!bar) return;
    if (moveDown) bar->SetPosStoreCurrency(kCurrencyBarLowered);
    if (moveUp) bar->ResetPosCurrency();
    if (open) bar->Open();
    if (close) bar->Close();
}

}  // namespace hf
