/*
 * Gives other code one place to reach the gameplay scene's screens, through `current`, which is
 * set when the manager is created. It only holds the references.
 */
#pragma once

#include "core/util/Singleton.h"

namespace hf {

class FormAllButon;
class FormDefeat;
class FormInGame;
class FormPause;
class FormPushGame;
class FormRate5Star;
class FormSaveMe;
class FormShowVictoryStep1;
class FormWinCampaign;
class FormWinDailyChallenger;
class ManageSpawPresent;
class PanelGiftEndGame;
class ShowEffectVipInGame;
class TutorialNextLevel;
class TutorialReplay;
class TutorialSaveMe;
class TutorialUpgrade;
class UIGameplayManager;
class Warning;

// The screens of the gameplay scene.
class ManagerUIIngame : public Component {
public:
    // Empty before that, so shared code such as `FormBase::SetStateWinLose` tests it first.
    static inline Ref<ManagerUIIngame> current;

    Ref<TutorialUpgrade> tutorialUpgrade;
    Ref<FormPushGame> formPushGame;
    Ref<FormWinDailyChallenger> formWinChallenger;
    Ref<FormAllButon> formAllButon;
    Ref<FormInGame> formInGame;
    Ref<FormRate5Star> formRate5Star;
    // `FormBase::SetStateWinLose` uses this one for a win and for any ended endless game, and
    // `formDefeat` for other losses. It tests neither reference.
    Ref<FormWinCampaign> formWinCampaign;
    Ref<FormDefeat> formDefeat;
    Ref<UIGameplayManager> uiGameplayManager;
    Ref<FormSaveMe> formSaveMe;
    Ref<FormShowVictoryStep1> formShowVictoryStep1;
    Ref<FormPause> formPause;
    Ref<Warning> warning;
    Ref<ShowEffectVipInGame> effectShow;
    Ref<ManageSpawPresent> manageSpawPresent;
    Ref<TutorialSaveMe> tutorialSaveMe;
    Ref<TutorialReplay> tutorialReplay;
    // The underscore keeps the member's name apart from the class name that its own declaration
    // uses.
    Ref<TutorialNextLevel> TutorialNextLevel_;
    // The dark mask behind the result screens.
    Ref<Object> mashShadowInGame;
    // The dark layer behind the revive offer and the pop-ups that follow a session.
    Ref<Object> Dark_ground_ingame;
    Ref<PanelGiftEndGame> PanelGiftEndGame_;

    void OnCreate() override { RegisterSingle(current, *this); }
};

}  // namespace hf
