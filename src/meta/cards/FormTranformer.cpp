/*
 * Shows one fighter's transformer at a time, and spends that fighter's cards on unlocking it and
 * raising its level. OpenPlayer redraws the whole screen for indexChooseFighter, which the other
 * methods read through Shown. On a purchase the stored counts are changed first, and the display
 * is then refreshed from them.
 */
#include "meta/cards/FormTranformer.h"

#include <fmt/format.h>

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/cards/FormBuyMoreCardTransformer.h"
#include "meta/fighters/FighterRules.h"
#include "meta/fighters/FireAnim.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "meta/rewards/FormLock.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"

namespace hf {

using ClassPlayerPreft::kTransformed;

void FormTranformer::Open() {
    FormBase::Open();
    OpenPlayer();
    Sounds().PlaySound(Sfx::kClick);
    // Hidden directly, without its Close; this screen's own Close brings it back with Open.
    ManagerUIHome::current->formFighter->object.SetActive(false);
    imagePlane->SetActive(true);
    ManagerUIHome::current->formMenuHome->Close();
}

void FormTranformer::Close() {
    fireanim->TurnOff();
    Sounds().PlaySound(Sfx::kClick);
    FormBase::Close();
    ManagerUIHome::current->formFighter->Open();
    controller->ShowAdsOnBack();
    imagePlane->SetActive(false);
}

void FormTranformer::OpenPlayer() {
    FighterPager::OpenPlayer();
    const bool isUnlocked = OwnsFighter(indexChooseFighter) && kTransformed[indexChooseFighter].Get() == 1;
    streng->SetActive(isUnlocked);
    buy_plane->SetActive(!isUnlocked);
    txtAmountCardToBuy->text = Grouped(Shown().priceCard);
    imgCardToBuy->picture = Shown().spriteCard();
    // No fire is started while the screen is hidden.
    if (IsShown()) fireanim->FireNowHasTranSform(indexChooseFighter);
    Show_strength();
    UpdateCard();
}

void FormTranformer::BuyByGold() {
    const ManagerUIHome& home = *ManagerUIHome::current;
    const InfoFighter& fighter = Shown();
    if (!OwnsFighter(indexChooseFighter)) return home.formLock->OpenAndSetText(Tr("YouMustOwnFighter"));
    // The price is in cards: with a priceCard of 50 and 60 held, 10 remain.
    if (fighter.GetCountCard() < fighter.priceCard) return home.formBuyMoreCardTransformer->Open();
    Sounds().PlaySound(Sfx::kCoin);
    fighter.SetCountCard(fighter.GetCountCard() - fighter.priceCard);
    kTransformed[indexChooseFighter].Set(1);
    // Redraws everything, since the buy_plane panel has to give way to streng.
    OpenPlayer();
}

void FormTranformer::Upgrade_power() {
    const InfoFighter& fighter = Shown();
    // Only the cards are checked here; at the top level Show_strength hides upgrade_pow instead.
    if (fighter.GetCountCard() < 1) return ManagerUIHome::current->formLock->OpenAndSetText(Tr("NotEnoughTransformer"));
    fighter.SetCountCard(fighter.GetCountCard() - 1);
    Sounds().PlaySound(Sfx::kCoin);
    fighter.SetUpgradeTransform(fighter.GetUpgradeTransform() + 1);
    UpdateCard();
    Show_strength();
}

// Also called by FormCardTransform after a draw, so that this screen's card count follows the new
// card.
void FormTranformer::UpdateCard() const {
    const InfoFighter& fighter = Shown();
    const int eachLevel = fighter.dameIncreeseEachCardUpgrade;
    txtUpdateCard->text = std::to_string(fighter.GetCountCard());
    imgAddCard->picture = fighter.spriteCard();
    dameEachUpgrade->text = fmt::format("+{}%\nDAME", eachLevel);
    // An unlock bonus of 50 and 3 levels of 5 each read as 65%.
    dameAllBuyTransform->text =
        fmt::format("DAMAGE + {}%", fighter.dameIncreaseAfterUnlock + fighter.GetUpgradeTransform() * eachLevel);
}

const InfoFighter& FormTranformer::Shown() const { return FighterData::Records().at(indexChooseFighter); }

void FormTranformer::Show_strength() const {
    const int level = Shown().GetUpgradeTransform(), top = Shown().maxLevelTranformer;
    for (int i = 0; i < int(objPower.size()); ++i) {
        // At level 2 of 5, the first five slots show, two of them filled, and pips beyond the top
        // stay hidden.
        objPower[i].slot->SetActive(i < top);
        objPower[i].filled->SetActive(i < level);
    }
    power->text = fmt::format("{}/{}", level, top);
    maxbtn_pow->SetActive(level >= top);
    upgrade_pow->SetActive(level < top);
    imgPower->picture = Shown().spriteCard();
}

}  // namespace hf
