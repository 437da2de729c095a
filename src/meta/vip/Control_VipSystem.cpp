/*
 * Shows one VIP level at a time and pays its rewards when it is claimed. `currentVip` is the level
 * looked at, while the claimed level and the points are kept by VipStatic. Browsing, claiming and
 * a change in points all end in Refresh, which rewrites the screen from those values.
 */
#include "meta/vip/Control_VipSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/RewardPicture.h"
#include "core/screens/Shown.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/Earn_gift.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "devtools/FormHack.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/rewards/FormLock.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/vip/VipStatic.h"

namespace hf {

void Control_VipSystem::OnCreate() {
    FormBase::OnCreate();
    // The count starts at 1 for the ordinary free spin, and UpdateLuckyFreeOnVip takes that 1 off
    // to find the extra ones.
    if (!VipStatic::TotalSpin.Exists()) VipStatic::TotalSpin.Set(1);
    SetShown(NoteVip, VipStatic::IntroduceVipNoteStart());
}

void Control_VipSystem::OnUpdate() {
    // Refresh copies the stored value, so the two compare equal afterwards and the screen is
    // rewritten only when the points change.
    if (VipPoint != VipStatic::VipPoint.Get()) Refresh();
}

void Control_VipSystem::SetVipOnEnable() { ChosenVip(VipStatic::ClaimedLevel()); }

void Control_VipSystem::EarnRewardVip() {
    const ManagerUIHome& home = *ManagerUIHome::current;
    const int claimed = VipStatic::ClaimedLevel();
    // Without this, a player who has claimed everything would fall into the check below and be
    // told to reach a lower level first.
    if (claimed == VipStatic::kTopLevel) return;
    // Levels are claimed strictly in order. With level 2 claimed only level 3 passes, and a try at
    // level 5 names level 4 as the one to claim first.
    if (currentVip != claimed + 1) {
        return home.formLock->OpenAndSetText(Tr("YouHaveToBeVip") + std::to_string(currentVip - 1) + Tr("First"));
    }
    // Claimed before the updates below, so that the shop's amounts and the other displays are
    // worked out with the new level.
    VipStatic::ClaimNextLevel();
    ManageUIAllScene::current->formShopCoin->SetupPrice();
    Sounds().PlaySound(Sfx::kPurchase);
    Timers().SetText();
    RevealGifts(VipStatic::LevelAt(currentVip).rewards);
    Earn_gift::Up();
    // This form may be absent from the scene, hence the test.
    if (home.formHack) home.formHack->UpdateTextHack();
    home.formLuckyBox->UpdateLuckyBox();
    UpdateLuckyFreeOnVip();
    Refresh();
}

void Control_VipSystem::UpdateLuckyFreeOnVip() {
    const int extraSpins = VipStatic::TotalSpin.Get() - 1;
    // Notes are shown for one or two extra spins only: a total of 3 gives 2 extra, and the text
    // key ends in 2.
    const bool hasNote = extraSpins == 1 || extraSpins == 2;
    FreeVipLuckyWheel->SetActive(hasNote);
    if (hasNote) Text_FreeVipLuckyWheel->text = Tr("AddFreeTurnLuckyWheel" + std::to_string(extraSpins));
}

void Control_VipSystem::ChosenVip(int level) {
    Sounds().PlaySound(Sfx::kClick);
    // SetVipOnEnable passes 0 when nothing has been claimed, which becomes level 1. The arrows
    // cannot leave the range either.
    currentVip = std::clamp(level, 1, VipStatic::kTopLevel);
    Refresh();
}

void Control_VipSystem::Refresh() {
    VipPoint = VipStatic::VipPoint.Get();
    ShowOnly(each_main_symbol, currentVip);
    Previous->SetActive(currentVip > 1);
    Next->SetActive(currentVip < VipStatic::kTopLevel);
    Info->text = Tr("VipInfo" + std::to_string(currentVip));
    YourVip->text = fmt::format("{} {}", Tr("yourVip"), VipStatic::ClaimedLevel());
    ShowOnly(SymbolSmaill, VipStatic::ClaimedLevel());
    UpdateProgress();
    UpdateImageRewards();
    SetShown(NoteVip, VipStatic::IntroduceVipNoteStart());
}

void Control_VipSystem::UpdateProgress() {
    const int target = VipStatic::LevelAt(currentVip).TargetVipPoint;
    // With a target of 100, 62.5 points leave 37.5 missing and fill the bar to 0.625. With 120
    // points the result is negative, which counts as reached, and the bar stays at full.
    const float missing = float(target) - VipPoint;
    const bool reached = missing <= 0.f, claimed = VipStatic::IsClaimed(currentVip);
    // Exactly one of the three shows. A claimed level counts as claimed whatever the points are.
    Claimed->SetActive(claimed);
    ClaimVip->SetActive(!claimed && reached);
    notClaim->SetActive(!claimed && !reached);

    imageProgress->fillAmount = Clamp01(VipPoint / float(target));
    textProgress->text = fmt::format("{}vp /{}vp", DecimalText(VipPoint), target);
    PreviousVip->text = fmt::format("Vip {}", currentVip - 1);
    NextVip->text = fmt::format("Vip {}", currentVip);
    YouNeedVp->text =
        reached ? Tr("CompletedThisVip")
                : fmt::format("{} {}{}{}", Tr("YouNeed"), DecimalText(missing), Tr("VpToReachVip"), currentVip);
}

void Control_VipSystem::UpdateImageRewards() {
    const std::vector<Gift>& rewards = VipStatic::LevelAt(currentVip).rewards;
    // Runs over the slots, not the rewards, so that slots left from a level with more rewards are
    // hidden. They are skipped before `rewards` is read past its end.
    for (std::size_t i = 0; i < Image_Text_Reward.size(); ++i) {
        const RewardSlot& shown = Image_Text_Reward[i];
        shown.slot->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        shown.picture->picture = RewardPicture(rewards[i].key);
        shown.amount->text = std::to_string(rewards[i].amount);
    }
}

}  // namespace hf
