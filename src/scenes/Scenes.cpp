/*
 * Registers a builder for each of the three scenes and holds the lists of assemblies that the
 * builders run. When a scene is built, the lambda in `Register` makes the `Stage` and the canvas,
 * runs the builder, and lifts the canvas over the rest. Home and gameplay share the kept objects,
 * the play field, the shop and the covers, and differ in what lies between. The assemblies of one
 * build get the same `Stage`, through which a later one finds what an earlier one made.
 */
#include "scenes/Scenes.h"

#include "engine/ui/Canvas.h"
#include "meta/decor/ScreenFit.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"

// What each scene holds. The order of the calls is the order of creation, and for screens also that of stacking, from
// the bottom up.
namespace hf {
namespace {

// What lasts for the whole run. Each of these adds nothing if an earlier scene has brought it.
void AddKeptObjects(Stage& stage) {
    AddLocalization(stage);
    AddSound(stage);
    AddServices(stage);
}

// What the home scene needs too, for the fighter's preview and the way into play.
void AddPlayField(Stage& stage) {
    AddSession(stage);
    AddFighter(stage);
    AddBackgrounds(stage);
    AddEndlessPool(stage);
    AddDailyRewards(stage);
    AddManagePackCountDownTime(stage);
}

// Pages lie at the bottom, so that the popups, the shop and the covers added after them are drawn
// over any page.
void AddHomePages(Stage& stage) {
    AddFormMenuLevel(stage);
    AddFormMenuHome(stage);
    AddFormCampaign(stage);
    AddFormBoss(stage);
    AddFormEndless(stage);
    AddFormDailyChallenger(stage);
    AddFormFighter(stage);
    AddFormTranformer(stage);
    AddFormSkin(stage);
    AddFormInventory(stage);
    AddFormAchievement(stage);
    AddFormLuckyBox(stage);
    AddFormCardTransform(stage);
    AddFormVipMenu(stage);
}

void AddHomePopups(Stage& stage) {
    AddFormMiniShop(stage);
    AddFormChosenFighterDailyChallenger(stage);
    AddFormLuckyWheel(stage);
    AddFormFree(stage);
    AddSuperAds(stage);
    AddFormSetup(stage);
    AddFormEarnGiftEachDay(stage);
    AddFormSaleFighter(stage);
    AddFormDailyGift(stage);
    AddFormSubscription(stage);
    AddFormEarnGiftSubEachDay(stage);
    AddFormBuyMoreCardTransformer(stage);
    AddFormOpenBoxOrCard(stage);
    AddFormBuyCoinOrFree(stage);
    AddFormLock(stage);
    AddFormNotificationForDailyChallenger(stage);
    AddFormUpdateVersion(stage);
}

void AddSessionScreens(Stage& stage) {
    AddFormInGame(stage);
    AddWaveTitle(stage);
    AddWarning(stage);
    AddShowEffectVipInGame(stage);
    AddUIGameplayManager(stage);
    AddResultShadows(stage);
    AddFormShowVictoryStep1(stage);
    AddFormPause(stage);
    AddFormSaveMe(stage);
    AddFormWinCampaign(stage);
    AddFormDefeat(stage);
    AddFormWinDailyChallenger(stage);
    AddFormAllButon(stage);
    AddPanelGiftEndGame(stage);
    AddFormPushGame(stage);
    AddFormRate5Star(stage);
}

// Shared by home and gameplay, and added after their own screens so as to open above them.
// `AddFormTitleCoinAndGem` comes late, so that it lies over the shop forms.
void AddShopScreens(Stage& stage) {
    AddFormOffer(stage);
    AddFormDonate(stage);
    AddFormRemoveAdsPopUpBig(stage);
    AddFormShopCoin(stage);
    AddFormBuyGemOrNo(stage);
    AddFormBuySuccess(stage);
    AddFormEarnGift(stage);
    AddFormTitleCoinAndGem(stage);
    AddPanelIntroduceVip(stage);
}

// Follows the other screens in both scenes, with `AddFormLoadScene` at the end, so that it covers
// the screens before it.
void AddCovers(Stage& stage) {
    AddDeveloperTools(stage);
    AddWaitingCovers(stage);
    AddFormLoadScene(stage);
}

void BuildBegin(Stage& stage) {
    AddKeptObjects(stage);
    AddPanelLoadingBegin(stage);
}

void BuildHome(Stage& stage) {
    // The managers come before any assembly, so that each can find them in the stage. `ingame`
    // stays empty here, as `home` does in gameplay.
    stage.shared = stage.root.AddChild("SharedScreens").Add<ManageUIAllScene>();
    stage.home = stage.root.AddChild("HomeScreens").Add<ManagerUIHome>();
    stage.screens.Add<FixResolutionCanvas>();
    AddKeptObjects(stage);
    AddPlayField(stage);

    AddHomePages(stage);
    AddHomePopups(stage);
    AddShopScreens(stage);
    AddTutorialManagerHome(stage);
    DressHomeMenu(stage);
    AddCovers(stage);
    AddHomeEntry(stage);
}

void BuildGameplay(Stage& stage) {
    stage.shared = stage.root.AddChild("SharedScreens").Add<ManageUIAllScene>();
    stage.ingame = stage.root.AddChild("SessionScreens").Add<ManagerUIIngame>();
    AddKeptObjects(stage);
    AddPlayField(stage);
    AddDrops(stage);
    // Brings the manager in which the next two calls enter their formations and bosses, so neither
    // of them can come first.
    AddWaves(stage);
    AddFormations(stage);
    AddBosses(stage);

    AddSessionScreens(stage);
    AddShopScreens(stage);
    AddSessionTutorials(stage);
    AddCovers(stage);
}

void Register(TypeScene scene, std::string name, void (*build)(Stage&)) {
    Scene::Register(int(scene), std::move(name), [scene, build](Object& root) {
        // The `Stage` is a local of the build: an assembly may keep references to the objects it
        // names, but none to the `Stage` itself, which is gone when the lambda returns.
        Stage stage{scene, root, root.AddChild("Screens")};
        stage.screens.Add<Canvas>(Canvas::Mode::Screen, kScreenOrder);
        build(stage);
        // The screens are created last, since they call everything else.
        stage.screens.BringToFront();
    });
}

}  // namespace

void RegisterScenes() {
    Register(TypeScene::BeginScene, "Begin", BuildBegin);
    Register(TypeScene::HomeScene, "Home", BuildHome);
    Register(TypeScene::GameplayScene, "GamePlay", BuildGameplay);
}

}  // namespace hf
