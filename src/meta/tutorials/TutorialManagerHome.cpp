/*
 * Leads the player through the first fighter's upgrades with one hand at a time: the power, the
 * level limit, then the way back. The next hand is chosen from the fighter's stored levels, not
 * from a step counter. Each upgrade press returns to OnConpleteUpgradeTutorial for that choice,
 * and PressBackTutorial ends the tutorial and stores that it was had.
 */
#include "meta/tutorials/TutorialManagerHome.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "meta/fighters/FormFighter.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "session/Done_GameController.h"
#include "session/fighter/InfoFighter.h"

namespace hf {
namespace {

constexpr StoredInt kBackTaught{"BackTutorial"};

bool PowerIsUntouched() { return ClassPlayerPreft::GetPower(0) == InfoFighter::kBaseLevel; }
bool LimitIsUntouched() { return ClassPlayerPreft::GetLimitLv(0) == InfoFighter::kBaseLevel; }

}  // namespace

void TutorialManagerHome::OnCreate() {
    FormBase::OnCreate();
    Step1->SetActive(!ClassPlayerPreft::TutorialUpgrade.Exists() && !kBackTaught.Exists());
}

void TutorialManagerHome::TutorialStartShow() const { PanelTutorial_Start->SetActive(true); }

void TutorialManagerHome::Start_() const {
    kStartTaught.Set(1);
    PanelTutorial_Start->SetActive(false);
}

void TutorialManagerHome::SetTutorialUpgrade() const {
    // The hands know only the first fighter; a pack may have opened the shop on another.
    if (!ClassPlayerPreft::TutorialUpgrade.Exists() && ManagerUIHome::current->formFighter->indexChooseFighter == 0)
        OpenUpgrade();
    // Cleared whether or not the tutorial opened. TutorialUpgrade had set it on the way here.
    controller->isTutorial = false;
}

void TutorialManagerHome::OpenUpgrade() const {
    // With both levels already raised there is nothing left to teach, so the tutorial counts as
    // finished. One level still at its base is enough to open it.
    if (kBackTaught.Exists() || !(PowerIsUntouched() || LimitIsUntouched())) return PressBackTutorial();
    PanelTutorialUpgradeFighter1->SetActive(true);
    OnConpleteUpgradeTutorial(false);
}

void TutorialManagerHome::OnConpleteUpgradeTutorial(bool isNew) const {
    CurrencyBar()->Close();
    // If the level is still at its base after a press, the same hand comes back. The opening call,
    // with `isNew` false, always ends in one of the first two branches, since OpenUpgrade has
    // checked that a level is untouched.
    if (PowerIsUntouched()) {
        Power->SetActive(true);
    } else if (LimitIsUntouched()) {
        LimitLv->SetActive(true);
    } else if (isNew && kBackTaught.Exists()) {
        PressBackTutorial();
    } else if (isNew) {
        BackPanel->SetActive(true);
    }
}

void TutorialManagerHome::PowerFirst() const {
    Power->SetActive(false);
    ClassPlayerPreft::TutorialUpgradeFighter1_Power.Set(1);
    // From now on SetTutorialUpgrade does not open the tutorial again, and Step1 stays hidden when
    // the scene is next created.
    ClassPlayerPreft::TutorialUpgrade.Set(1);
    OnConpleteUpgradeTutorial(true);
}

void TutorialManagerHome::LimitFirst() const {
    LimitLv->SetActive(false);
    ClassPlayerPreft::TutorialUpgradeFighter1_Limit.Set(1);
    OnConpleteUpgradeTutorial(true);
}

void TutorialManagerHome::PressBackTutorial() const {
    // Also reached without a press, when there is nothing to teach. It undoes what the tutorial
    // set up, including the closed currency bar.
    kBackTaught.Set(1);
    BackPanel->SetActive(false);
    PanelTutorialUpgradeFighter1->SetActive(false);
    CurrencyBar()->Open();
}

}  // namespace hf
