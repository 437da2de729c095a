/*
 * Runs the fighter shop: it draws the chosen fighter, sells it, and raises its two ladders.
 * OpenPlayer redraws the whole screen, and Show_strength the part that an upgrade can change. A
 * paid upgrade goes through CheckGate, Pay and TakeStep in one call. A video upgrade takes two:
 * the BeforeCheck methods ask for the video with a reward id, and the By_Video methods count it,
 * taking the step once enough have been watched.
 */
#include "meta/fighters/FormFighter.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/RewardPicture.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/calendar/FirstUse.h"
#include "meta/cards/FormTranformer.h"
#include "meta/fighters/FighterRules.h"
#include "meta/fighters/FireAnim.h"
#include "meta/home/FormMenuHome.h"
#include "meta/rewards/FormBuyCoinOrFree.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/rewards/FormLock.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/skins/ControlSkin.h"
#include "meta/tutorials/TutorialManagerHome.h"
#include "meta/vip/VipStatic.h"
#include "services/Vek_Interface.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

constexpr std::array kTracks{Track::Power, Track::Limit};
constexpr int kFirstFighterPack = 14;
constexpr int kUpgradesToday = 105;
constexpr int kFirstVipWithAttack = 4;

const ManagerUIHome& Home() { return *ManagerUIHome::current; }

// Exists once the ladder's pointer has done its work.
StoredInt PointerDone(Track track) { return StoredInt{track == Track::Power ? "TutorialStep1" : "TutorialStep2"}; }

// Takes the price, or else offers the way to more coins or gems.
bool Pay(bool gems, int price) {
    // A price equal to the stock is accepted, and a price of 0 passes with an empty stock, so a
    // free step never opens a window.
    if ((gems ? gem : gold).Get() >= price) {
        Earn_gift::Earn(gems ? "gem" : "gold", -price);
        return true;
    }
    if (gems) {
        ManageUIAllScene::current->formBuyGemOrNo->OpenAndSetName(true);
    } else {
        Home().formBuyCoinOrFree->Open();
    }
    return false;
}

}  // namespace

void FormFighter::Open() {
    CurrencyBar()->isOpen = true;
    FormBase::Open();
    // OpenPlayer starts the live preview only if IsShown(), so the form has to be opened before
    // this call.
    OpenPlayer();
    Sounds().PlaySound(Sfx::kClick);
    Home().formMenuHome->Close();
    if (const auto firstPointer = Home().tutorialManagerHome->Step1) firstPointer->SetActive(false);
    Home().tutorialManagerHome->SetTutorialUpgrade();
    for (const Track track : kTracks) Panel(track).pointer->SetActive(!PointerDone(track).Exists());
    imagePlane->SetActive(true);
}

void FormFighter::Close() {
    fireanim->TurnOff();
    CurrencyBar()->isOpen = false;
    Sounds().PlaySound(Sfx::kClick);
    FormBase::Close();
    Home().formMenuHome->Open();
    controller->ShowAdsOnBack();
    imagePlane->SetActive(false);
    // UpgradeWithCurrency raises this flag.
    FirstUse::OfferSubscription(IsInitSub);
}

void FormFighter::OpenSkin() {
    Home().controlSkin->OPEN();
    // The object is hidden directly and not through Close, so the home menu stays shut and the
    // preview is not turned off.
    object.SetActive(false);
}

void FormFighter::OpenTransformer() {
    // The index is handed over before Open, so the transformer screen starts on the fighter shown
    // here.
    Home().formTransformer->indexChooseFighter = indexChooseFighter;
    Home().formTransformer->Open();
}

void FormFighter::TestFighter() { Home().controlSkin->TestFighterNoSkin(); }

// --- Showing a fighter

void FormFighter::OpenPlayer() {
    FighterPager::OpenPlayer();
    const InfoFighter& record = FighterData::Records().at(indexChooseFighter);
    streng->SetActive(OwnsFighter(indexChooseFighter));
    buy_plane->SetActive(!OwnsFighter(indexChooseFighter));
    priceGoldPlane->text = Grouped(record.priceGold);
    BieuTuongMua->picture = RewardPicture(record.isBuyByGem ? "gem" : "gold");
    priceUSDPlane->text = record.priceUSD;
    btnBuyByUSD->SetActive(!record.priceUSD.empty());
    // While the screen is hidden, its widgets are still brought up to date, but the ship in the
    // world is not woken.
    if (IsShown()) fireanim->SelectFighter(indexChooseFighter);
    Show_strength();
}

void FormFighter::Show_strength() {
    for (const Track track : kTracks) Panel(track).Show({indexChooseFighter, track});
    ShowSale();
    ShowCombatPower();
    CheckShowNoteUpgrade();
}

void FormFighter::ShowSale() const {
    constexpr Color kYellow = Color::Bytes(255, 235, 4);
    // The colours are paired with SaleSub by position, so a change in the order of those labels
    // changes which colour each gets.
    constexpr std::array<Color, 4> kLit{kYellow, Color{0.f, 0.f, 1.f}, kWhite, kYellow};
    const bool isSale = kUpgradeSale.Get() == 1;
    crowSub->picture = isSale ? HasSub : HaventSub;
    for (std::size_t i = 0; i < SaleSub.size(); ++i) SaleSub[i]->color = isSale ? kLit[i] : kGrey;
}

void FormFighter::ShowCombatPower() const {
    const auto line = [](const std::string& caption, int value) {
        return "<color=yellow>" + caption + "</color>" + std::to_string(value);
    };
    Fighter_CP->text = line(Tr("Fighter_CP"), CombatPower(indexChooseFighter));
    Total_CP->text = line(Tr("total_CP"), TotalCombatPower());

    // A factor of 1.15 becomes 15. The rounding matters, since the float product can land just
    // beside the whole number.
    const int percent = RoundToInt((VipStatic::BenefitFloat(VipBenefit::kAttack) - 1.f) * 100.f);
    for (const auto& vipLine : vipLines) {
        vipLine->object.SetActive(currentVip.Get() >= kFirstVipWithAttack);
        vipLine->text = "<color=#20E8F1FF> +" + std::to_string(percent) + "% " + Tr("VipEffect") + "</color>";
    }
}

void FormFighter::CheckShowNoteUpgrade() {
    for (const Track track : kTracks) {
        Panel(track).badge->SetActive(UpgradeTrack(indexChooseFighter, track).DeservesBadge());
        for (int fighter = 0; fighter < kFighterCount; ++fighter) {
            // The flag is only ever set here, so spending the last coins does not put out the
            // NoteUpgrade badges. The badge on each panel is worked out afresh every time.
            anyUpgradeSeen = anyUpgradeSeen || UpgradeTrack(fighter, track).DeservesBadge();
        }
    }
    for (const auto& note : NoteUpgrade) note->SetActive(anyUpgradeSeen);
    NOTEBUYFIGHTER->SetActive(DeservesBuyBadge(indexChooseFighter));
}

const UpgradePanel& FormFighter::Panel(Track track) const { return track == Track::Power ? power : limit; }

// --- Buying

void FormFighter::BuyByGold() {
    const InfoFighter& record = FighterData::Records().at(indexChooseFighter);
    // The gate holds for coins and gems only: BuyByUSD does not check it, and the message names
    // the pack's price as the other way in.
    if (const int gate = LevelToBuyFighter(indexChooseFighter); LevelName.Get() < gate) {
        Home().formLock->OpenAndSetText(Tr("PassLevel") + std::to_string(gate) + Tr("orPurchaseFor") + record.priceUSD);
        return;
    }
    if (Pay(record.isBuyByGem, record.priceGold)) {
        Sounds().PlaySound(Sfx::kCoin);
        GrantOwnership(indexChooseFighter);
        // The fighter is owned by now, so this redraw replaces buy_plane with streng.
        OpenPlayer();
    }
    // Runs whether or not the payment went through; only a closed gate returns before it.
    ManageUIAllScene::current->formShopCoin->DisablePack();
}

// Fighter 0 asks for item 14 and fighter 6 for item 20, so the packs must keep the fighters'
// order. This only requests the purchase and grants nothing itself.
void FormFighter::BuyByUSD() { Vek_Interface::Current->PurchaseItem(kFirstFighterPack + indexChooseFighter); }

// --- Upgrading

void FormFighter::Upgrade_power() { UpgradeWithCurrency(Track::Power); }
void FormFighter::Upgrade_limitlv() { UpgradeWithCurrency(Track::Limit); }
void FormFighter::BeforeCheckUpgradePower() { AskForVideo(Track::Power, VideoReward::kUpgradePower); }
void FormFighter::BeforeCheckUpgradeLimitLv() { AskForVideo(Track::Limit, VideoReward::kUpgradeLimit); }
void FormFighter::Upgrade_power_By_Video() { CountVideo(Track::Power); }
void FormFighter::Upgrade_LimitLV_By_Video() { CountVideo(Track::Limit); }

void FormFighter::UpgradeWithCurrency(Track track) {
    const UpgradeTrack ladder(indexChooseFighter, track);
    // CheckGate has to come first. It is false at the top of the ladder, where CostsGems and Price
    // would throw because there is no next step.
    if (CheckGate(track) && Pay(ladder.CostsGems(), ladder.Price())) {
        // This must run before TakeStep, because the ladder reads the stored level and would then
        // describe the step after. A step listed at 0 stops the condition early, so it does not
        // use up the first-upgrade mark.
        if (ladder.Step().value != 0 && FirstUse::Take(FirstUse::kUpgrade)) IsInitSub = true;
        Vek_Interface::Current->Upgrade_By_Currency();
        TakeStep(track);
    }
    // The pointer is retired by the press itself, even if the gate was closed or the stock too
    // small.
    FinishPointer(track);
    Show_strength();
}

void FormFighter::AskForVideo(Track track, int rewardId) {
    if (CheckGate(track)) Vek_Interface::Current->ShowVideoAd(rewardId);
    FinishPointer(track);
    CheckShowNoteUpgrade();
}

void FormFighter::CountVideo(Track track) {
    const UpgradeTrack ladder(indexChooseFighter, track);
    // The check for the top protects CountVideo, which looks up the next step. Where three videos
    // are needed, the first two only change the count and the price, and the third takes the step.
    if (!ladder.IsMaxed() && ladder.CountVideo()) TakeStep(track);
    Show_strength();
}

void FormFighter::TakeStep(Track track) {
    Sounds().PlaySound(Sfx::kCoin);
    UpgradeTrack(indexChooseFighter, track).Raise();
    if (track == Track::Power) {
        // Fighters are numbered from 1 in these reports, so index 0 is sent as 1.
        Vek_Interface::Current->UpgradePowerFighter(indexChooseFighter + 1);
    } else {
        Vek_Interface::Current->UpgradeLimitLevelFighter(indexChooseFighter + 1);
    }
    // Both ladders add to the same quest.
    SetAddQuest(kUpgradesToday, 1);
}

bool FormFighter::CheckGate(Track track) const {
    const UpgradeTrack ladder(indexChooseFighter, track);
    // At the top the answer is a silent no; only a closed gate opens the lock window, with the
    // level it needs.
    if (ladder.IsMaxed()) return false;
    if (ladder.IsGateOpen()) return true;
    Home().formLock->OpenAndSetText(Tr("PassLevel") + std::to_string(ladder.Gate()) + Tr("toContinueUpgrading"));
    return false;
}

void FormFighter::FinishPointer(Track track) {
    Panel(track).pointer->SetActive(false);
    // Setting the key is what makes it exist, and Open tests only for that, so the pointer stays
    // away on later visits.
    PointerDone(track).Set(1);
}

}  // namespace hf
