#pragma once

#include "core/screens/FormBase.h"
#include "engine/draw/Picture.h"

namespace hf {

class FormDailyTask;
class Text;

// The quest screen, with a tab for the daily tasks and one for the achievements.
class FormAchievement : public FormBase {
public:
    Ref<FormDailyTask> formDailyTask;
    // The list of achievements.
    Ref<Object> objGroupAchi;
    // The marks of the chosen tab, and the tabs' badges for something to claim.
    Ref<Object> btnDailyTask, btnAchievement;
    Ref<Object> objNoteDaily, objNoteAchievement;
    // Lit while the daily tasks pay double.
    Ref<Image> imgShowX2DailyGift;
    Ref<Text> txtX2Reward;
    Picture sprDark, sprLight;
    // The weekly VIP offer is due when the screen closes.
    bool isShowSub = false;

    void Open() override;
    void Close() override;
    void DailyTaskBtn() { ChooseTab(true); }
    void AchievementBtn() { ChooseTab(false); }
    // Refreshes the badges and the x2 sign.
    void ShowEnable();

private:
    // Whether an achievement can be claimed.
    static bool HasClaim();
    void ChooseTab(bool isDaily);
};

}  // namespace hf
