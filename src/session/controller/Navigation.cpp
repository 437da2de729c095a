/*
 * Turns a level code into a stored mode and index, and carries the player between the two scenes.
 * What must outlive a scene change goes into the store: the mode, the index and the wish for a
 * next level or a replay. HomeBtn then loads the home scene, where NextLevel_NewScene or
 * RePlayNewScene resets the controller and chooses again. Default_State has to run before such a
 * choice, because it releases the latch that luachontenman takes.
 */
#include "core/startup/FormLoadScene.h"
#include "core/texts/LocalizationManager.h"
#include "core/texts/PopupPaper.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/campaign/FormChosenLevel.h"
#include "meta/modes/FormBoss.h"
#include "meta/modes/FormChosenFighterDailyChallenger.h"
#include "meta/tutorials/TutorialUpgrade.h"
#include "services/Vek_Interface.h"
#include "session/controller/Shared.h"
#include "session/hud/FormMiniShop.h"
#include "waves/DataEndlessLevel.h"

namespace hf {

using namespace controller;

namespace {

void Choose(int playType, int index) {
    Stored::typePlay.Set(playType);
    Stored::mandangchon.Set(index);
}

// After these levels the player is left on the map, to see what has opened; and after the last there is no next.
bool ReturnsToMap(int level) { return level == 3 || level == 5 || level == kCampaignLevelCount - 1; }

}  // namespace

void Done_GameController::luachontenman(int code) {
    // The latch lets one choice through; further calls, such as a second tap, do nothing until
    // Default_State clears it.
    if (std::exchange(ChosenLvCampaign, true)) return;

    if (code <= kCampaignLevelCount) {
        // The code is turned into an index from 0, so that kFirstCampaign gives level 0.
        Choose(PlayType::kCampaign, code - LevelCode::kFirstCampaign);
        Vek_Interface::Current->showRankMode = "Campaign";
        // As long as LevelName has never been stored, the fight starts at once, without the level
        // and shop screens.
        if (!Stored::LevelName.Exists()) return StartGame();
        Sounds().PlaySound(Sfx::kLevelChosen);
        Home().formChosenLevel->SetBeforeCampaign();
        Home().formMiniShop->SetCampaign();
    } else if (code >= LevelCode::kFirstDesigned && code <= LevelCode::kLastDesigned) {
        const int index = code - LevelCode::kFirstDesigned;
        Choose(PlayType::kDesigned, index);
        if (InGameplayScene()) Hud().UpdatetxtLevel_title(Tr("Level1") + std::to_string(index + 1));
        StartGame();
    } else if (code == LevelCode::kEndless) {
        Choose(PlayType::kEndless, 0);
        Vek_Interface::Current->showRankMode = "Endless";
        Sounds().PlaySound(Sfx::kLevelChosen);
        Home().formMiniShop->SetEndLess();
    } else if (code == LevelCode::kTryOut) {
        // The skin screen starts the session itself.
        Choose(PlayType::kTryOut, 0);
        Sounds().PlaySound(Sfx::kLevelChosen);
    } else if (code == LevelCode::kDaily) {
        Choose(PlayType::kDaily, 0);
        StartGame();
    } else if (code == LevelCode::kDailyChosenFighter) {
        Choose(PlayType::kDailyChosenFighter, 1);
        Home().formChosenFighterDailyChallenger->Open();
    } else if (code >= LevelCode::kFirstBoss) {
        // This range has no upper bound, so it's tested last, after the codes with a branch of
        // their own.
        Choose(PlayType::kBoss, code - LevelCode::kFirstBoss);
        StartGame();
    }
}

void Done_GameController::HomeBtn() {
    Sounds().StopAll();
    Tween::KillAll();
    CurrencyBar()->Close();
    Stored::ReloadFormScene2.Set(1);
    SharedScreens().formLoadScene->Load(TypeScene::HomeScene);
}

void Done_GameController::Next_Level() {
    // The wish is stored before HomeBtn starts the load, so that it's there when the home scene
    // comes up.
    Stored::Nextlevel.Set(NextStep::kNextLevel);
    HomeBtn();
}

void Done_GameController::Before_Replay_this_level() {
    Stored::Nextlevel.Set(NextStep::kReplay);
    HomeBtn();
}

void Done_GameController::OpenFormFighterInTutorial() {
    Screens().tutorialUpgrade->Close();
    Sounds().PlaySound(Sfx::kClick);
    Stored::OpenFormFighterInTutorial.Set(1);
    HomeBtn();
}

void Done_GameController::ClearTallies() { time_level = campaignScore = BonusCoin = 0; }

void Done_GameController::NextLevel_NewScene() {
    ClearTallies();
    if (Playing(PlayType::kBoss)) {
        Default_State();
        Home().formBoss->Open();
    } else if (Playing(PlayType::kCampaign)) {
        Game_state = false;
        Home().formCampaign->Open();
        Default_State();
        // Read before luachontenman stores the new index over it. After level 4 the code is
        // kFirstCampaign + 5, which gives index 5; after level 3 the map stays open instead.
        const int finished = Stored::mandangchon.Get();
        if (ReturnsToMap(finished)) return;
        luachontenman(LevelCode::kFirstCampaign + finished + 1);
        Home().formCampaign->darkChoiceLevel->SetActive(true);
    }
}

void Done_GameController::RePlayNewScene() {
    if (!language) language = PopupPaper::Current;
    // These have no screen before them, and the store still names the fight.
    if (Playing(PlayType::kBoss) || PlayType::IsDaily(Stored::typePlay.Get())) return StartGame();

    Game_state = false;
    Tween::KillAll();
    ClearTallies();
    // Clears the latch; without this, luachontenman below would return at once if a choice had
    // already been made.
    Default_State();
    if (Playing(PlayType::kEndless)) {
        Home().formCampaign->object.SetActive(false);
        DataEndlessLevel::Current->XepRanDom();
        luachontenman(LevelCode::kEndless);
    } else {
        Home().formMiniShop->DifficultySetting(Stored::difficulty.Get());
        Home().formCampaign->Open();
        luachontenman(LevelCode::kFirstCampaign + Stored::mandangchon.Get());
    }
    CurrencyBar()->Open();
}

}  // namespace hf
