/*
 * Enters the game by a cold start, by a return home and by a scene switch, and checks which form
 * opens and what becomes of the stored values. Those values are the input: a test writes them
 * first, because entering a scene is what acts on them and resets the ones meant for a single use.
 * The last test follows stored volumes into the audio sources.
 */
#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/startup/DestroyLoading.h"
#include "core/startup/FormLoadScene.h"
#include "core/util/ActionHelper.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "support/GameTest.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;
using StartUpTest = GameTest;

TEST_F(StartUpTest, AColdStartLiftsTheCoverAndTidiesUpAfterAnAbandonedSession) {
    removeAdsForever.Set(1);
    LevelName.Set(2);
    isTestSkin.Set(1);
    countToPush.Set(5);
    kQuest[9].Set(850);
    kBoosterStock[BoosterType::Life].Set(2);
    kBoosterStock[BoosterType::Shield].Set(0);
    SetBoosterUse(BoosterType::Life, 1);

    ColdStart();
    EXPECT_EQ(ActionHelper::GetCurrentScene(), TypeScene::BeginScene);
    // The two runs bracket the moment the cover lifts, between 8.3 and 8.7 seconds, and the menu
    // must not open before it.
    Engine::Run(8.3f);
    EXPECT_TRUE(ManagerUIHome::current->panelDestroyLoading);
    EXPECT_FALSE(ManagerUIHome::current->formMenuHome->isOpened);
    Engine::Run(0.4f);
    EXPECT_FALSE(ManagerUIHome::current->panelDestroyLoading);
    EXPECT_TRUE(ManagerUIHome::current->formMenuHome->isOpened);

    EXPECT_EQ(isTestSkin.Get(), 0);
    EXPECT_EQ(countToPush.Get(), 0);
    EXPECT_EQ(GetQuest(9), 850);
    EXPECT_EQ(GetQuest(12), 100000);
    EXPECT_EQ(GetBoosterUse(BoosterType::Life), 0);
    // The life marked for use goes back to the stock, 2 + 1 = 3, while the shield, with none in
    // use, stays at 0.
    EXPECT_EQ(kBoosterStock[BoosterType::Life].Get(), 3);
    EXPECT_EQ(kBoosterStock[BoosterType::Shield].Get(), 0);
}

TEST_F(StartUpTest, AReturnFromPlayTakesTheStepThatWasAskedFor) {
    countToPush.Set(5);
    typePlay.Set(PlayType::kBoss);
    EnterHome();
    EXPECT_TRUE(ManagerUIHome::current->formMenuHome->isOpened);
    EXPECT_EQ(typePlay.Get(), PlayType::kCampaign);
    EXPECT_EQ(ReloadFormScene2.Get(), 0);
    // Only a cold start clears this count; a return home leaves the 5 alone.
    EXPECT_EQ(countToPush.Get(), 5);

    OpenFormFighterInTutorial.Set(1);
    EnterHome();
    EXPECT_TRUE(ManagerUIHome::current->formFighter->isOpened);
    // The request is used up on entry, so it cannot open the same form on the next return.
    EXPECT_EQ(OpenFormFighterInTutorial.Get(), 0);

    Nextlevel.Set(NextStep::kReplay);
    EnterHome();
    EXPECT_FALSE(ManagerUIHome::current->formMenuHome->isOpened);
    EXPECT_EQ(Nextlevel.Get(), NextStep::kMenus);
}

TEST_F(StartUpTest, ASceneSwitchTakesTwoSecondsOfGameTimeAndKeepsTheSound) {
    EnterHome();
    // Taken before the switch, so the final check is about this very instance and not a successor.
    const auto sound = SoundAndMusicController::Instance();
    ManageUIAllScene::current->formLoadScene->Load(TypeScene::GameplayScene);
    Engine::Run(1.9f);
    // The frozen second would carry the total past two if it counted. Only 1.9 + 0.2 seconds of
    // game time do.
    Time::scale = 0.f;
    Engine::Run(1.f);
    EXPECT_EQ(ActionHelper::GetCurrentScene(), TypeScene::HomeScene);
    Time::scale = 1.f;
    Engine::Run(0.2f);
    EXPECT_EQ(ActionHelper::GetCurrentScene(), TypeScene::GameplayScene);
    EXPECT_TRUE(sound);
}

TEST_F(GameTest, StoredVolumesScaleTheSourcesOwnAndNeverCompound) {
    nhac.Set(1);
    ColdStart();
    const AudioSource &click = Sounds().GetSound(Sfx::kClick), &tune = *Sounds().audioMusic[Music::kHome];
    const float clickBase = click.volume, tuneBase = tune.volume;

    VolumeSound.Set(0.5f);
    VolumeMusic.Set(1.5f);
    Sounds().UpdateVolume();
    // A repeated update must start from the source's own volume: scaling the current one would
    // leave the click at a quarter instead of a half. The stored 1.5 for music is capped, so the
    // tune keeps its base volume.
    Sounds().UpdateVolume();
    EXPECT_FLOAT_EQ(click.volume, clickBase / 2.f);
    EXPECT_FLOAT_EQ(tune.volume, tuneBase);

    Sounds().TatNhacVaAm(true);
    EXPECT_TRUE(click.mute);
    Sounds().Sound_muscic_nomal();
    EXPECT_FALSE(click.mute);
    // The tune stays mute because nhac is 1, while the click comes back.
    EXPECT_TRUE(tune.mute);
    EXPECT_ANY_THROW(Sounds().PlaySound(90));
}

}  // namespace
}  // namespace hf
