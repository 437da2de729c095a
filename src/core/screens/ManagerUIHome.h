/*
 * Gives the rest of the program one place to reach the home scene's screens. The manager registers
 * itself in `current` when it is created, and other code goes through that to a screen's
 * reference. It holds references only and passes no calls between the screens. Screens that the
 * gameplay scene also needs are in `ManageUIAllScene` instead.
 */
#pragma once

#include "core/util/Singleton.h"

namespace hf {

// Declarations are enough for references, and keep this header light. A source that calls into a
// screen must include that screen's own header, as ManagerUIHome.cpp does for `FormMenuHome` and
// `DestroyLoading`.
class ChosenLvByRayCast;
class ControlSkin;
class Control_VipSystem;
class DestroyLoading;
class DontOpen;
class FormAchievement;
class FormBoss;
class FormBuyCoinOrFree;
class FormBuyMoreCardTransformer;
class FormCampaign;
class FormCardTransform;
class FormChosenFighterDailyChallenger;
class FormChosenLevel;
class FormDailyChallenger;
class FormDailyGift;
class FormDailyTask;
class FormEarnGiftEachDay;
class FormEarnGiftSubEachDay;
class FormEndless;
class FormFighter;
class FormFree;
class FormHack;
class FormInventory;
class FormLock;
class FormLuckyBox;
class FormLuckyWheel;
class FormMenuHome;
class FormMenuLevel;
class FormMiniShop;
class FormNotificationForDailyChallenger;
class FormOpenBoxOrCard;
class FormSaleFighter;
class FormSetup;
class FormSkin;
class FormSubscription;
class FormTranformer;
class FormUpdateVersion;
class FormVipMenu;
class PanelLoadingShowAds;
class SuperAds;
class TutorialManagerHome;

// The screens of the home scene.
class ManagerUIHome : public Component {
public:
    // Empty until a manager has been created, so code that may run earlier or in another scene has
    // to test it first.
    static inline Ref<ManagerUIHome> current;

    // This class never assigns the references from here on; they have to be filled from outside.
    Ref<FormDailyTask> formDailyTask;
    Ref<FormTranformer> formTransformer;
    Ref<FormDailyGift> formDailyGift;
    Ref<FormChosenFighterDailyChallenger> formChosenFighterDailyChallenger;
    Ref<FormLock> formLock;
    Ref<FormSkin> formSkin;
    Ref<FormUpdateVersion> formUpdateVersion;
    Ref<FormEarnGiftEachDay> formEarnGiftEachDay;
    Ref<FormSaleFighter> formSaleFighter;
    Ref<SuperAds> formSuperAds;
    Ref<FormSetup> formSetup;
    Ref<FormFree> formFree;
    Ref<FormLuckyWheel> formLuckyWheel;
    Ref<FormChosenLevel> formChosenLevel;
    Ref<FormInventory> formInventory;
    Ref<FormAchievement> formAchievement;
    Ref<FormLuckyBox> formLuckyBox;
    Ref<FormMiniShop> formMiniShop;
    Ref<FormEarnGiftSubEachDay> earnGiftSubEachDay;
    Ref<FormBuyCoinOrFree> formBuyCoinOrFree;
    Ref<FormBoss> formBoss;
    Ref<FormMenuLevel> formMenuLevel;
    Ref<ControlSkin> controlSkin;
    Ref<FormSubscription> formSubscription;
    Ref<FormOpenBoxOrCard> formOpenBoxOrCard;
    Ref<FormCampaign> formCampaign;
    // `OnStart` uses this without a test when it returns the player to endless play, so it must be
    // set by then.
    Ref<FormMenuHome> formMenuHome;
    Ref<FormBuyMoreCardTransformer> formBuyMoreCardTransformer;
    Ref<FormCardTransform> formCardTransform;
    Ref<FormNotificationForDailyChallenger> formNotificationForDailyChallenger;
    Ref<FormDailyChallenger> formDailyChallenger;
    Ref<FormEndless> formEndless;
    Ref<FormHack> formHack;
    Ref<FormFighter> formFighter;
    Ref<FormVipMenu> formVipMenu;
    Ref<Control_VipSystem> control_Vipsystem;
    Ref<TutorialManagerHome> tutorialManagerHome;
    Ref<DontOpen> dontOpen;
    Ref<ChosenLvByRayCast> chosenLvByRayCast;
    // The cover of the cold start.
    Ref<DestroyLoading> panelDestroyLoading;
    // Of the same class as the two ad covers in `ManageUIAllScene`, but a reference of its own.
    Ref<PanelLoadingShowAds> panelLoadingShowAdsOnCampaign;

    void OnCreate() override { RegisterSingle(current, *this); }
    // Starts the cover, which decides what the scene shows.
    void OnStart() override;
};

}  // namespace hf
