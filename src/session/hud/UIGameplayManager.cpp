/*
 * Writes the session's figures and titles to the display and passes its button presses on. The
 * stored play type chooses between two grids, so it has to be set before Open runs. Default gives
 * the controller its lives and then shows life, score and coin bonus from there; the Update
 * methods show what they are handed and keep no copy. The title methods fill in text without
 * choosing a grid, which is left to Open and SetMode.
 */
#include "session/hud/UIGameplayManager.h"

#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "session/Done_GameController.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/hud/FormPause.h"

namespace hf {
namespace {

// The first level can't be lost.
constexpr int kLives = 2, kFirstLevelLives = 10000;

// Daily modes count as boss fights here, and so share the boss grid.
bool IsBossFight() {
    const int type = ClassPlayerPreft::typePlay.Get();
    return type == PlayType::kBoss || PlayType::IsDaily(type);
}

}  // namespace

void UIGameplayManager::Open() {
    FormBase::Open();
    gridCampaign->SetActive(!IsBossFight());
    gridBoss->SetActive(IsBossFight());
}

void UIGameplayManager::Close() {
    FormBase::Close();
    // Both are turned off whichever was showing, as the play type may have changed since the grid
    // was chosen.
    gridCampaign->SetActive(false);
    gridBoss->SetActive(false);
}

void UIGameplayManager::SetMode() {
    Open();
    // Endless mode hides the coin bonus. In a boss fight the line is left as it was.
    if (!IsBossFight()) txtCoinBonus->object.SetActive(!Playing(PlayType::kEndless));
}

void UIGameplayManager::Default() {
    const bool isFirstLevel = ClassPlayerPreft::LevelName.Get() == 0;
    // Set before UpdateLife reads it below. Stored progress of 0 gives the large number and hides
    // the pause button; from 1 on there are two lives.
    controller->life = isFirstLevel ? kFirstLevelLives : kLives;
    PauseBtn->SetActive(!isFirstLevel);
    newKhien->SetActive(false).Get<Button>().SetEnabled(false);
    newTenlua->SetActive(false);
    UpdatePower("");
    UpdateScore(controller->campaignScore);
    UpdateCoinBonus(controller->BonusCoin);
    UpdateLife(controller->life);
}

void UIGameplayManager::UpdateLife(int lives) const { txtLife->text = std::to_string(lives); }
void UIGameplayManager::UpdateScore(int score) const { _scoreText->text = Tr("Score") + Grouped(score); }
void UIGameplayManager::UpdateCoinBonus(int coins) const {
    txtCoinBonus->text = Tr("BonusInGame") + std::to_string(coins);
}
void UIGameplayManager::UpdatePower(const std::string& text) const { txtPower->text = text; }
void UIGameplayManager::UpdatetxtLevel_title(const std::string& text) const { txtLevel_title->text = text; }
void UIGameplayManager::UpdatetxtLevel_titleBoss(const std::string& text) const { txtLevel_titleBoss->text = text; }
void UIGameplayManager::UpdateTime(const std::string& text) const { time->text = text; }

void UIGameplayManager::SetCampaign() const {
    // Levels are stored from 0 but shown from 1, so a stored 4 reads as 5.
    UpdatetxtLevel_title(Tr("Level1") + std::to_string(ClassPlayerPreft::mandangchon.Get() + 1));
}

void UIGameplayManager::SetEndless() const {
    UpdatetxtLevel_title(Tr("Endlesstxt"));
    time->object.SetActive(true);
}

void UIGameplayManager::SetTestFighter() const { UpdatetxtLevel_title(Tr("TestFighter")); }

void UIGameplayManager::SetBoss() const {
    UpdatetxtLevel_titleBoss(Tr("NameBossInGame") +
                             Tr("NameBoss" + std::to_string(ClassPlayerPreft::showing_boss.Get())));
    CombatPower->text = Tr("CombatPowerIngame");
    constexpr const char* kModes[] = {"EaseInGame", "MediumInGame", "HardInGame"};
    const int difficulty = ClassPlayerPreft::difficulty.Get();
    // The stored number is used as an index, so its range is checked first: 0 to 2 pick a word,
    // and any other value leaves the former text.
    if (difficulty >= 0 && difficulty < std::ssize(kModes))
        txtModeBoss->text = Tr("ModeInGame") + Tr(kModes[difficulty]);
}

void UIGameplayManager::SetDailyChalenger() const {
    // These lines are shared with the boss mode, so what an earlier fight wrote would otherwise
    // still be there.
    txtModeBoss->text.clear();
    txtLevel_titleBoss->text.clear();
}

void UIGameplayManager::Pause() const { ManagerUIIngame::current->formPause->Pause(); }

void UIGameplayManager::SpawRocket() const {
    newTenlua->SetActive(false);
    ManageSpawPresent::current->DestroyByNewAtomBoom();
}

void UIGameplayManager::UseShield() const { controller->doneDestroyByContactPlayer().Settime(); }
void UIGameplayManager::HackWin() const { controller->HackWinNextLv(); }

}  // namespace hf
