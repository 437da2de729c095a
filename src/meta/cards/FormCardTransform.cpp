/*
 * Sells card packs for gems or through the shop, within a daily limit for each. A gem pack is paid
 * for and opened at once, while a bought one is opened in PurchaseCallBack; both end in OpenGift,
 * which draws the card and hands it to the opening screen. The counters live in stored keys, and
 * the labels are refreshed from them.
 */
#include "meta/cards/FormCardTransform.h"

#include <fmt/format.h>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/texts/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/boxes/FormOpenBoxOrCard.h"
#include "meta/cards/FormTranformer.h"
#include "meta/home/FormMenuHome.h"
#include "meta/modes/FormNotificationForDailyChallenger.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

using namespace CardPacks;

// Tells the player, if none is.
bool CheckPacksLeft(StoredInt packsLeft) {
    if (packsLeft.Get() > 0) return true;
    const auto notice = ManagerUIHome::current->formNotificationForDailyChallenger;
    notice->SetText(Tr("ComeBacktomorrow"));
    notice->Open();
    return false;
}

}  // namespace

void FormCardTransform::Open() {
    Sounds().PlaySound(Sfx::kClick);
    FormBase::Open();
    // Forgets the bonus of an earlier visit. kNoBonus can't be mistaken for a bonus card, as those
    // draws give 5 or 6.
    IDBonus = kNoBonus;
    ManagerUIHome::current->formMenuHome->object.SetActive(false);
    ShowBonusProgress();
    UpdateCountTimeOpenEachDay();
}

void FormCardTransform::Close() {
    Sounds().PlaySound(Sfx::kClick);
    FormBase::Close();
    const ManagerUIHome& home = *ManagerUIHome::current;
    if (!home.formEarnGiftEachDay->IsShown()) home.formMenuHome->object.SetActive(true);
}

void FormCardTransform::OpenByGem() {
    // Both checks come before anything is taken, so a refusal costs neither a pack nor gems.
    if (!CheckPacksLeft(UpdateCardOpenByGem)) return;
    if (ClassPlayerPreft::gem.Get() < kGemPrice) return ManageUIAllScene::current->formBuyGemOrNo->OpenAndSetName(true);
    UpdateCardOpenByGem.Add(-1);
    Earn_gift::Earn("gem", -kGemPrice);
    OpenGift(kGemOdds);
}

void FormCardTransform::BuyIapOpenCard() {
    // The pack is counted off in PurchaseCallBack and not here, so a purchase that never completes
    // uses none up.
    if (CheckPacksLeft(UpdateCardOpenByIAP)) Vek_Interface::Current->PurchaseItem(kShopPack);
}

void FormCardTransform::PurchaseCallBack() {
    UpdateCardOpenByIAP.Add(-1);
    // The fifth purchase draws two cards: the bonus here, and the pack's own in OpenGift. isBonus
    // is set before the opening screen is started.
    if (const auto bonus = EarnTurnBonus()) {
        IDBonus = *bonus;
        ManagerUIHome::current->formOpenBoxOrCard->isBonus = true;
    }
    ShowBonusProgress();
    OpenGift(kBoughtOdds);
}

void FormCardTransform::OpenGift(const Odds& odds) {
    const ManagerUIHome& home = *ManagerUIHome::current;
    // The card is granted here; the screen that follows merely shows it.
    idCard = DrawCard(odds);
    home.formTransformer->UpdateCard();
    home.formOpenBoxOrCard->HieuUng(FormOpenBoxOrCard::kFirstCard + idCard, FormOpenBoxOrCard::kCardFrame, 1,
                                    CardOrBox::card);
    home.formOpenBoxOrCard->Open();
    UpdateCountTimeOpenEachDay();
}

void FormCardTransform::UpdateCountTimeOpenEachDay() const {
    const auto show = [this](StoredInt packsLeft, Text& text, Image& button) {
        const int left = packsLeft.Get();
        // Stores the default on first use, so that the key exists from then on.
        if (!packsLeft.Exists()) packsLeft.Set(left);
        text.text = Tr("TodayPacks") + std::to_string(left);
        button.picture = left != 0 ? sprGreen : sprGray;
    };
    show(UpdateCardOpenByGem, *txtUpdateCardOpenByGem, *imgBtnOpenByGem);
    show(UpdateCardOpenByIAP, *txtUpdateCardOpenByIAP, *imgOpenByIAP);
}

void FormCardTransform::ShowBonusProgress() const {
    txtProgress->text = fmt::format("{}/{}", turnBonusCard.Get(), kPacksEachBonus);
    // The cast avoids integer division: 3 of 5 gives 0.6, not 0.
    ImgProgress->fillAmount = float(turnBonusCard.Get()) / kPacksEachBonus;
}

}  // namespace hf
