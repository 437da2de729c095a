/*
 * Runs the quest screen around its two tabs. Open goes by way of ChooseTab, so the daily tab comes
 * first, with its click sound, and ShowEnable then sets the badges and the x2 sign. Those are
 * worked out only when ShowEnable is called, so whatever claims a reward has to call it again.
 */
#include "meta/quests/FormAchievement.h"

#include <algorithm>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/calendar/FirstUse.h"
#include "meta/home/FormMenuHome.h"
#include "meta/quests/FormDailyTask.h"
#include "meta/quests/Goal.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "session/Done_GameController.h"

namespace hf {

void FormAchievement::Open() {
    CurrencyBar()->isOpen = true;
    FormBase::Open();
    DailyTaskBtn();
    ShowEnable();
}

void FormAchievement::Close() {
    CurrencyBar()->isOpen = false;
    FormBase::Close();
    ManagerUIHome::current->formMenuHome->Open();
    Sounds().PlaySound(Sfx::kClick);
    controller->ShowAdsOnBack();
    FirstUse::OfferSubscription(isShowSub);
}

void FormAchievement::ShowEnable() {
    objNoteDaily->SetActive(FormDailyTask::HasClaim());
    objNoteAchievement->SetActive(HasClaim());
    const bool isDoubled = kDoubleDailyTasks.Get();
    imgShowX2DailyGift->picture = isDoubled ? sprLight : sprDark;
    txtX2Reward->color = isDoubled ? Color::Hex(0xffeb04) : Color{0.5f, 0.5f, 0.5f, 1.f};
}

bool FormAchievement::HasClaim() { return std::ranges::any_of(Goal::Achievements(), &Goal::IsClaimable); }

// The daily list is a form of its own, whose Open also picks today's rows, so it is opened and
// closed instead of being switched like the achievement list.
void FormAchievement::ChooseTab(bool isDaily) {
    if (isDaily) {
        formDailyTask->Open();
    } else {
        formDailyTask->Close();
    }
    btnDailyTask->SetActive(isDaily);
    btnAchievement->SetActive(!isDaily);
    objGroupAchi->SetActive(!isDaily);
    Sounds().PlaySound(Sfx::kClick);
}

}  // namespace hf
