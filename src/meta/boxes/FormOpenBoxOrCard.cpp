/*
 * Plays the reveal of a box or a card as a chain of routines and rig events. The caller fills the
 * frames through `HieuUng`, whose mode also picks the box or the wrapper, and for a box it sets
 * `STT` before `Open`. `Open` clears away the last reveal and starts `BringIn`, and an event of
 * the rig then brings up the gifts and the claim button. `Claim` closes the screen, or runs the
 * chain once more for a bonus card.
 */
#include "meta/boxes/FormOpenBoxOrCard.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/cards/FormCardTransform.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

constexpr int kOpeningSound = 67, kLandingSound = 68;
// Where the stand and what lands on it come from, and the height at which both rest.
constexpr float kOffScreen = 2000.f, kRestHeight = -185.f;
constexpr float kCardScale = 2.2f, kCardLightScale = 2.5f;

struct BoxMoves {
    const char *opening, *opened;
};

// The three rarer kinds make more of a show.
BoxMoves MovesOf(int kind) { return kind < 2 ? BoxMoves{"open", "opened"} : BoxMoves{"burst", "blazing"}; }

std::string Yellow(const std::string& text) { return "<color=yellow>" + text + "</color>"; }

const std::string& FighterName(int fighter) { return FighterData::Records().at(fighter).name; }

}  // namespace

void FormOpenBoxOrCard::OnCreate() {
    FormBase::OnCreate();
    box->events.Connect(this, [this](const std::string& event) {
        if (event == "lid") ShowBoxGifts();
    });
    candy->events.Connect(this, [this](const std::string& event) {
        if (event == "idle") StartRoutine(DelayShowClaim());
    });
}

// `index` counts the 21 slots of a box first and the fighters' cards after them. So 20 is the last
// slot, while 23 is the card of fighter 2 and is drawn at the larger scale.
void FormOpenBoxOrCard::HieuUng(int index, int frame, int amount, CardOrBox mode) {
    cardOrBox = mode;
    const bool isCard = mode == CardOrBox::card;
    arrImgGift.at(frame)->picture = arrGift.at(index);
    arrFrameGift[frame]->SetScale(index >= kFirstCard ? kCardScale : 1.f);
    flower->SetScale(isCard ? kCardLightScale : 1.f);
    // Sets the card frame's colour whichever frame is being filled, so that a box opened after a
    // card gets its white text back.
    arrTxtGift[kCardFrame]->color = isCard ? colorText : kWhite;
    arrTxtGift[frame]->text = "+ " + Grouped(amount);
}

void FormOpenBoxOrCard::Open() {
    FormBase::Open();
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
    HideGifts();
    txtShowCard->text = CardCaption();
    StartRoutine(BringIn());
}

void FormOpenBoxOrCard::Claim() {
    HideGifts();
    Sounds().PlaySound(Sfx::kGift);
    turnOpen2 = isBonus;
    if (isBonus) {
        HieuUng(kFirstCard + ManagerUIHome::current->formCardTransform->IDBonus, kCardFrame, 1, CardOrBox::card);
        Open();
        // Cleared only after `Open`, because `CardCaption` names the bonus fighter only while
        // `isBonus` and `turnOpen2` are both true. The next claim then finds it false and closes
        // the screen.
        isBonus = false;
    } else {
        CurrencyBar()->ResetPosCurrency();
        Close();
    }
}

// The stand slides in, and the box or the wrapper drops onto it and opens. Its rig's event goes on from there.
Routine FormOpenBoxOrCard::BringIn() {
    const bool isBox = cardOrBox == CardOrBox::box;
    Rig& vessel = isBox ? *box : *candy;
    objBg->SetActive(true).SetLocalPosition({-kOffScreen, kRestHeight});
    co_await Tween::MoveLocalX(*objBg, 0.f, 0.2f).Finished();

    vessel.Stop();
    if (isBox) vessel.SetSkin(mySkinName.at(STT));
    vessel.object.SetActive(true).SetLocalPosition({0.f, kOffScreen});
    co_await Tween::MoveLocalY(vessel.object, kRestHeight, 0.4f).Finished();

    Sounds().PlaySound(kLandingSound);
    Sounds().PlaySound(kOpeningSound);
    // The box's "lid" event leads to `ShowBoxGifts`, and the wrapper's "idle" event to
    // `DelayShowClaim`. Without that event the claim button would never appear.
    vessel.Play(isBox ? MovesOf(STT).opening : "idle", false);
}

void FormOpenBoxOrCard::ShowBoxGifts() {
    box->Play(MovesOf(STT).opened, true);
    parentOfFrame->SetActive(true);
    for (const auto& frame : arrFrameGift) frame->SetActive(true);
    objBg->SetActive(false);
    claim->SetActive(true);
}

// The shuffle runs for 1.599 seconds before the card replaces it, and the caption and button
// follow 0.4 seconds later, about 2 seconds after the event.
Routine FormOpenBoxOrCard::DelayShowClaim() {
    objBg->SetActive(false);
    candy->object.SetActive(false);
    AnimRandom->SetActive(true);
    co_await Seconds(1.599f);
    AnimRandom->SetActive(false);
    parentOfFrame->SetActive(true);
    arrFrameGift[kCardFrame]->SetActive(true);
    co_await Seconds(0.4f);
    txtShowCard->object.SetActive(true);
    claim->SetActive(true);
}

void FormOpenBoxOrCard::HideGifts() const {
    for (Object* part : {&*objBg, &box->object, &candy->object, &*parentOfFrame, &txtShowCard->object, &*claim}) {
        part->SetActive(false);
    }
    // The frames are switched off one by one as well as through their parent. Otherwise a card
    // shown after a box would bring back the box's other two frames.
    for (const auto& frame : arrFrameGift) frame->SetActive(false);
}

std::string FormOpenBoxOrCard::CardCaption() const {
    const FormCardTransform& packs = *ManagerUIHome::current->formCardTransform;
    if (isBonus && turnOpen2) {
        return Tr("CongratulationsEarnCardBonus") + FighterName(packs.IDBonus) +
               Yellow(Tr("CongratulationsEarnCardBonus2"));
    }
    return Tr("CongratulationsEarnCard") + Yellow(FighterName(packs.idCard));
}

}  // namespace hf
