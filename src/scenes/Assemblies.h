/*
 * Declares the steps by which a scene is filled, each taking the one `Stage` that the steps of
 * that scene share. A step reads from it the root, the canvas and what earlier steps entered, and
 * leaves there what later ones look up, so the order of the calls is part of the contract. The
 * groups below follow the subject, not the scene or the order: Scenes.cpp decides which scenes a
 * step runs in, and when.
 */
#pragma once

// The pieces that Scenes.cpp puts the scenes together from. Each is defined in a file of its own below this folder, and
// enters what it makes in the stage's registries.
namespace hf {

struct Stage;

// --- Start-up
void AddLocalization(Stage& stage);
// Runs in all three scenes; `Stage::sound` holds the speaker even when an earlier scene brought
// it.
void AddSound(Stage& stage);
void AddPanelLoadingBegin(Stage& stage);
void AddHomeEntry(Stage& stage);
void AddFormLoadScene(Stage& stage);
void AddWaitingCovers(Stage& stage);
void AddPanelIntroduceVip(Stage& stage);

// --- The play field
void AddSession(Stage& stage);
void AddDrops(Stage& stage);
void AddFighter(Stage& stage);
void AddBackgrounds(Stage& stage);
void AddEndlessPool(Stage& stage);
// Comes before `AddFormations` and `AddBosses`, which enter themselves in the wave manager that
// `Stage::waves` refers to.
void AddWaves(Stage& stage);
void AddWaveTitle(Stage& stage);
void AddFormations(Stage& stage);
void AddBosses(Stage& stage);

// --- The screens of a session
void AddUIGameplayManager(Stage& stage);
void AddShowEffectVipInGame(Stage& stage);
void AddWarning(Stage& stage);
void AddFormInGame(Stage& stage);
void AddFormPause(Stage& stage);
void AddFormSaveMe(Stage& stage);
// Stands among the session's screens, but it is the home scene's popups that include it.
void AddFormMiniShop(Stage& stage);
void AddFormShowVictoryStep1(Stage& stage);
void AddFormWinCampaign(Stage& stage);
void AddFormDefeat(Stage& stage);
void AddFormAllButon(Stage& stage);
void AddFormWinDailyChallenger(Stage& stage);
void AddPanelGiftEndGame(Stage& stage);
// Part of the play field that home and gameplay share, so it runs in both.
void AddDailyRewards(Stage& stage);
void AddResultShadows(Stage& stage);

// --- Menus
void AddFormTitleCoinAndGem(Stage& stage);
void AddFormEarnGift(Stage& stage);
void AddFormBuySuccess(Stage& stage);
void AddFormBuyGemOrNo(Stage& stage);
void AddFormBuyCoinOrFree(Stage& stage);
void AddFormLock(Stage& stage);
void AddFormMenuHome(Stage& stage);
// Its buttons, once the screens that they open exist.
void DressHomeMenu(Stage& stage);
void AddFormMenuLevel(Stage& stage);
void AddFormSetup(Stage& stage);
void AddFormUpdateVersion(Stage& stage);
void AddFormInventory(Stage& stage);
// This and `AddFormRate5Star` are added with the session's screens, after those for victory and
// defeat, and so lie above them.
void AddFormPushGame(Stage& stage);
void AddFormRate5Star(Stage& stage);
void AddFormCampaign(Stage& stage);
void AddFormFighter(Stage& stage);
void AddFormBoss(Stage& stage);
void AddFormEndless(Stage& stage);
void AddFormDailyChallenger(Stage& stage);
void AddFormChosenFighterDailyChallenger(Stage& stage);
void AddFormNotificationForDailyChallenger(Stage& stage);
void AddTutorialManagerHome(Stage& stage);
void AddSessionTutorials(Stage& stage);

// --- The economy
void AddFormShopCoin(Stage& stage);
void AddFormOffer(Stage& stage);
void AddFormDonate(Stage& stage);
void AddFormRemoveAdsPopUpBig(Stage& stage);
void AddFormFree(Stage& stage);
void AddManagePackCountDownTime(Stage& stage);
void AddFormSaleFighter(Stage& stage);
void AddFormEarnGiftEachDay(Stage& stage);
void AddFormLuckyWheel(Stage& stage);
void AddFormTranformer(Stage& stage);
void AddFormCardTransform(Stage& stage);
void AddFormBuyMoreCardTransformer(Stage& stage);
void AddFormLuckyBox(Stage& stage);
void AddFormOpenBoxOrCard(Stage& stage);
void AddFormVipMenu(Stage& stage);
void AddFormEarnGiftSubEachDay(Stage& stage);
void AddFormDailyGift(Stage& stage);
void AddFormAchievement(Stage& stage);
void AddFormSkin(Stage& stage);

// --- Services and tools
void AddServices(Stage& stage);
void AddSuperAds(Stage& stage);
void AddFormSubscription(Stage& stage);
void AddDeveloperTools(Stage& stage);

}  // namespace hf
