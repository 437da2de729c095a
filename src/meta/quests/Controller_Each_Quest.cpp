/*
 * Fills one quest row from its goal and handles its two buttons. SetProgress redraws the whole row
 * from the store, so it runs when the row is enabled and again after a claim. PressGet claims a
 * tier, then refreshes what the claim can change elsewhere: the main task rows and the tab badges.
 * Go closes the quest screen and hands over to GoTo, with IsOpen deciding both whether the button
 * reacts and whether a press counts.
 */
#include "meta/quests/Controller_Each_Quest.h"

#include <fmt/format.h>

#include "core/screens/ManagerUIHome.h"
#include "core/screens/RewardPicture.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/PopupPaper.h"
#include "core/texts/TextCase.h"
#include "core/util/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/calendar/FirstUse.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "meta/quests/FormAchievement.h"
#include "meta/quests/FormDailyTask.h"
#include "meta/shop/FormFree.h"
#include "meta/wheel/FormLuckyWheel.h"

namespace hf {
namespace {

using Place = Goal::Place;

// Boss mode opens at 4 levels cleared and endless mode at 6. Nowhere counts as closed, which keeps
// Go from closing the screen with no place to lead to.
bool IsOpen(Place place) {
    const int cleared = ClassPlayerPreft::LevelName.Get();
    if (place == Place::Boss) return cleared > 3;
    if (place == Place::Endless) return cleared > 5;
    return place != Place::Nowhere;
}

// The ways into play don't open the home menu on the way, whose offers would cover the place asked for.
void GoTo(Place place, const ManagerUIHome& home) {
    switch (place) {
        case Place::Nowhere: return;
        case Place::Campaign: return home.formMenuHome->AutoSelect();
        case Place::Boss: home.formMenuHome->AutoSelect(); return home.formCampaign->PressBossBtn();
        case Place::Endless: home.formMenuHome->AutoSelect(); return home.formCampaign->PressEndlessBtn();
        case Place::LuckyWheel: home.formMenuHome->Open(); return home.formLuckyWheel->Open();
        case Place::LuckyBox: return home.formLuckyBox->Open();
        case Place::Fighter: return home.formFighter->Open();
        case Place::Free: return home.formFree->Open();
    }
}

}  // namespace

void Controller_Each_Quest::SetProgress() const {
    // Has to come before the counter is read, as it may overwrite the time of a wave not reached.
    goal.CheckLevel();
    const PopupPaper& texts = *PopupPaper::Current;
    const int target = goal.CurrentTier().target;
    const bool isComplete = goal.IsComplete(), isClaimable = goal.IsClaimable();
    nameQuestText->text =
        Counted(texts.Q.at(goal.num_quest) + std::to_string(target) + texts.Q2.at(goal.num_quest), target);
    ShowRewards();

    bar->SetActive(!isComplete && !goal.IsTime());
    // A counter can run past its target, as 12 of 10; the fill then stays at 1.
    bieudoImage->fillAmount = Clamp01(float(goal.Counter()) / float(target));
    progressText->text = ProgressLine();
    progressText->object.SetActive(!isComplete);

    Getbtn->SetActive(isClaimable);
    NoteBookGet->SetActive(isClaimable);
    if (UnGetbtn) {
        UnGetbtn->object.SetActive(!isClaimable && !isComplete);
        UnGetbtn->interactable = IsOpen(goal.TypeOfAchievement);
    }
    NoteBookComplete->SetActive(isComplete);
    if (x2Badge) x2Badge->SetActive(!isComplete && goal.X2DailyTask() == 2);
}

void Controller_Each_Quest::PressGet(int) {
    Sounds().PlaySound(Sfx::kGift);
    // Goal::Claim does not check for itself, so this test is what keeps an unearned tier from
    // being granted.
    if (!goal.IsClaimable()) return;
    const ManagerUIHome& home = *ManagerUIHome::current;
    // The kind is tested first, so Take is not called for a main task or an achievement.
    if (goal.kind == Goal::Kind::DailyTask && FirstUse::Take(FirstUse::kEarnQuest)) {
        home.formAchievement->isShowSub = true;
    }
    RevealGifts(goal.Claim());
    SetProgress();
    home.formDailyTask->UpdateMainDailyTask();
    home.formAchievement->ShowEnable();
}

void Controller_Each_Quest::Go(int) {
    if (!IsOpen(goal.TypeOfAchievement)) return;
    // The qualified call bypasses FormAchievement::Close, which would open the home menu, call for
    // ads and offer the subscription.
    ManagerUIHome::current->formAchievement->FormBase::Close();
    GoTo(goal.TypeOfAchievement, *ManagerUIHome::current);
}

void Controller_Each_Quest::ShowRewards() const {
    // A tier needs at least as many rewards as the row has slots, or at() throws; further ones are
    // not shown. Amounts appear undoubled: 25 stays 25 beside the x2 badge, though Claim grants
    // 50.
    const std::vector<Gift>& gifts = goal.CurrentTier().rewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        rewards[i].slot->SetActive(!goal.IsComplete());
        rewards[i].CoinImg->picture = RewardPicture(gifts.at(i).key);
        rewards[i].countGifText->text = Grouped(gifts[i].amount);
    }
}

std::string Controller_Each_Quest::ProgressLine() const {
    const PopupPaper& texts = *PopupPaper::Current;
    if (goal.IsTime()) return texts.YourTime + (goal.HasTime() ? std::to_string(goal.Counter()) : texts.Unknow);
    const std::string title = withProgressWord ? texts.Progress : "";
    return fmt::format("{}{}/{}", title, goal.Counter(), goal.CurrentTier().target);
}

}  // namespace hf
