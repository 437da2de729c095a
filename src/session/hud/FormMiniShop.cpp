/*
 * Prepares a session: it settles the difficulty, moves boosters between stock and use, and then
 * hands over to the controller. SetCampaign or SetEndLess comes first, since playType is what
 * StartPlay stores, and the campaign path works out DontBeChoise, the limit that DifficultySetting
 * compares with. Choices go into the stored state as soon as they are made, so closing the screen
 * does not undo them. A booster click reaches TruQua directly when there is stock, or through the
 * buy panel and YesOrNo2 when there is none; indexGift carries the booster from one click to the
 * next.
 */
#include "session/hud/FormMiniShop.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/state/SessionState.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/modes/FormEndless.h"
#include "meta/rewards/FormBuyCoinOrFree.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/tutorials/TutorialManagerHome.h"
#include "session/Done_GameController.h"
#include "session/Rewards.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

constexpr Color kWonStar = Color::Bytes(255, 235, 4);
// The boosters from this number up to kBoosterCount are treated as fighters, so one of another
// kind has to be numbered below it.
constexpr int kFirstFighterBooster = int(BoosterType::Fighter1);

int Level() { return Stored::mandangchon.Get(); }

// Normal is won once the stored progress has passed the level: with LevelName at 5, level 4 is won
// and level 5 is still in progress. Hard and hell have a value for each level, where 1 means won.
bool IsWon(int difficulty) {
    if (difficulty == Difficulty::kNormal) return Level() < Stored::LevelName.Get();
    return (difficulty == Difficulty::kHard ? Stored::level_name_hard(Level()) : Stored::level_name_hell(Level())) == 1;
}

}  // namespace

void FormMiniShop::SetCampaign() {
    playType = PlayType::kCampaign;
    txtLevel->text = Tr("Level") + std::to_string(Level() + 1);
    txtRewards->object.SetActive(true);
    // Only the opening waits. The selection below runs at once, so the difficulty is already set
    // when the screen comes up.
    Invoke("Open", 0.5f, [this] { Open(); });
    AutoChoise();
    groupDificulty->SetActive(true);
}

void FormMiniShop::SetEndLess() {
    playType = PlayType::kEndless;
    txtLevel->text = Tr("Endlesstxt");
    txtRewards->object.SetActive(false);
    Open();
    groupDificulty->SetActive(false);
    StartMiniShop->SetActive(true);
}

void FormMiniShop::Open() {
    FormBase::Open();
    isActiveMiniShop = true;
    UpdateGift();
    // Until kStartTaught exists or the progress is above 1, the tutorial is shown and the currency
    // bar stays closed.
    if (kStartTaught.Exists() || Stored::LevelName.Get() > 1) {
        CurrencyBar()->isOpen = true;
        CurrencyBar()->Open();
    } else {
        ManagerUIHome::current->tutorialManagerHome->TutorialStartShow();
    }
    countStar->text = std::to_string(Stored::Star_Campaign.Get());
    Sounds().StopInGameMusic(Music::kCampaignHub);
    Sounds().StopInGameMusic(Music::kModeMenus);
    Sounds().PlayInGameMusic(Music::kPlay);
}

void FormMiniShop::Close() {
    CurrencyBar()->isOpen = false;
    CurrencyBar()->Close();
    CurrencyBar()->ResetPosCurrency();
    FormBase::Close();
    isActiveMiniShop = false;
    Sounds().StopInGameMusic(Music::kModeMenus);
    Sounds().StopInGameMusic(Music::kPlay);
}

void FormMiniShop::Back() {
    LockModeMiniShop->SetActive(false);
    Close();
    Sounds().PlaySound(Sfx::kClick);
    NotUseGift();
}

void FormMiniShop::NotUseGift() const {
    controller->ChosenLvCampaign = false;
    // While Game_state is set, only the level choice is freed and no menu is opened.
    if (controller->Game_state) return;
    const ManagerUIHome& home = *ManagerUIHome::current;
    Playing(PlayType::kEndless) ? home.formEndless->Open() : home.formCampaign->Open();
}

void FormMiniShop::StartPlay() {
    controller->ChosenLvCampaign = false;
    if (Stored::LevelName.Get() > 0) Sounds().PlaySound(Sfx::kClick);
    Close();
    ManagerUIHome::current->formEndless->Close();
    // This screen stores the play type only here, so backing out leaves the former one in place.
    Stored::typePlay.Set(playType);
    controller->StartGame();
}

// --- The difficulty

int FormMiniShop::StarsNeeded(int difficulty) const {
    if (difficulty == Difficulty::kNormal) return 0;
    // Both lists need an entry for the level, as `at` throws when there is none.
    return (difficulty == Difficulty::kHard ? arrStarRequestHard : arrStarRequestHell).at(Level());
}

void FormMiniShop::AutoChoise() {
    const int stars = Stored::Star_Campaign.Get();
    DontBeChoise = Difficulty::kNormal;
    // A level in progress stays at normal whatever the stars. If hard needs 20 and hell 40, a
    // finished level opens hard at 30 stars; at 45 it opens hell if hard is won, and otherwise
    // still hard.
    if (Level() != Stored::LevelName.Get() && stars >= StarsNeeded(Difficulty::kHard)) {
        DontBeChoise =
            IsWon(Difficulty::kHard) && stars >= StarsNeeded(Difficulty::kHell) ? Difficulty::kHell : Difficulty::kHard;
    }
    DifficultySetting(DontBeChoise);
}

const char* FormMiniShop::LockReason(int difficulty) const {
    if (difficulty != Difficulty::kHell || Stored::kHardClears[Level()].Exists()) {
        // Stars or not, a level in progress opens nothing but normal.
        return Stored::Star_Campaign.Get() >= StarsNeeded(difficulty) && !IsWon(Difficulty::kNormal)
                   ? "NotCompleteNormal"
                   : "notEnoughStar";
    }
    // Only hell without a stored hard clear gets here. With enough stars the hard win is the one
    // thing named.
    return Stored::Star_Campaign.Get() >= StarsNeeded(difficulty) ? "NotCompleteHard" : "NotEnoughNotCompleted";
}

void FormMiniShop::DifficultySetting(int a) const {
    imgSelect->SetLocalPosition(arrBtnChooseDifficul.at(a)->LocalPosition());
    for (int difficulty = 0; difficulty < std::ssize(StarOnBtn); ++difficulty) {
        StarOnBtn[difficulty]->color = IsWon(difficulty) ? kWonStar : colorStar[difficulty];
        arrTxtRequip[difficulty]->object.SetActive(difficulty == a);
    }
    // A locked choice changes only what is shown: the stored difficulty keeps its last open value,
    // and the start button is hidden so that no session begins from the locked one.
    const bool locked = a > DontBeChoise;
    StartMiniShop->SetActive(!locked);
    LockModeMiniShop->SetActive(locked);
    if (locked) {
        lockText->text = Tr(LockReason(a));
    } else {
        Stored::difficulty.Set(a);
    }
    txtRewards->text = Tr("Reward") + Grouped(Done_GameController::Addmonney(Rewards::IsFirstClear(Level(), a), a));
    arrTxtRequip[a]->text = Tr("Request") + std::to_string(StarsNeeded(a));
}

// --- The boosters

void FormMiniShop::UpdateGift() const {
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        arrAmountGift[booster]->text = Grouped(Stored::kBoosterStock[booster].Get());
    }
    Earn_gift::UpBooter();
}

void FormMiniShop::SetTaken(int booster, bool taken) const {
    // Stock, use and pictures change together: taking one of 3 leaves 2, and putting it back makes
    // 3 again. The stock is not checked here, so the caller has to make sure that there is one to
    // take.
    Stored::kBoosterStock[booster].Add(taken ? -1 : 1);
    Stored::SetBoosterUse(BoosterType(booster), taken ? 1 : 0);
    arrCheckItem[booster]->SetActive(taken);
    arrItem[booster]->SetActive(!taken);
    UpdateGift();
}

void FormMiniShop::Kiemtraquadangco2(int a) {
    Sounds().PlaySound(Sfx::kClick);
    // Remembered for the buy panel, whose yes button passes no booster number.
    indexGift = a;
    if (Stored::kBoosterStock[a].Get() >= 1) return TruQua();
    PanelBuyMiniShop->SetActive(true);
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
    for (int booster = 0; booster < kBoosterCount; ++booster) objTypeItem->Child(booster).SetActive(booster == a);
    giaItemText->text = Grouped(prices.at(a));
}

void FormMiniShop::TruQua() const {
    // Fighters exclude one another, so any that is still marked goes back to the stock before the
    // new one is taken. For a booster below kFirstFighterBooster the loop ends at once, and the
    // others stay taken.
    for (int other = kFirstFighterBooster; indexGift >= kFirstFighterBooster && other < kBoosterCount; ++other) {
        if (arrCheckItem[other]->IsActive()) DonUsesItem2(other);
    }
    SetTaken(indexGift, true);
    panel_buy_plane->SetActive(false);
}

void FormMiniShop::DonUsesItem2(int a) const {
    Sounds().PlaySound(Sfx::kClick);
    SetTaken(a, false);
}

void FormMiniShop::ClickCum(int a) const {
    panel_buy_plane->SetActive(true);
    DonUsesItem2(a);
}

void FormMiniShop::ChosenBoosterFighter() const {
    panel_buy_plane->SetActive(true);
    btnChosenBoosterFighter->SetActive(false);
    Sounds().PlaySound(Sfx::kClick);
}

void FormMiniShop::BackUseFighter() const {
    btnChosenBoosterFighter->SetActive(true);
    panel_buy_plane->SetActive(false);
    Sounds().PlaySound(Sfx::kClick);
}

void FormMiniShop::ResetPanelBuyMini() const {
    CurrencyBar()->ResetPosCurrency();
    PanelBuyMiniShop->SetActive(false);
    Sounds().PlaySound(Sfx::kClick);
}

void FormMiniShop::ResetPanelBuyMiniYes() {
    ResetPanelBuyMini();
    YesOrNo2();
}

void FormMiniShop::YesOrNo2() const {
    const int price = prices.at(indexGift);
    // Exactly the price is not enough.
    if (Stored::gold.Get() > price) {
        Sounds().PlaySound(Sfx::kCoin);
        // The bought booster passes through the stock because TruQua takes it out again: the count
        // goes from 0 to 1 and back to 0.
        Stored::kBoosterStock[indexGift].Add(1);
        Earn_gift::Earn("gold", -price);
        TruQua();
    } else if (Time::scale != 0.f) {
        ManagerUIHome::current->formBuyCoinOrFree->Open();
    } else {
        ManageUIAllScene::current->formBuyGemOrNo->OpenAndSetName(false);
    }
}

}  // namespace hf
