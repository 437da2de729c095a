/*
 * Decides whether a tap on the map counts, and passes an open level on to the session. A tap needs
 * the map enabled, no notice or tutorial in the way, and no second finger since the last full
 * release.
 */
#include "meta/campaign/ChosenLvByRayCast.h"

#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/input/Input.h"
#include "meta/campaign/DontOpen.h"
#include "meta/campaign/FormCampaign.h"
#include "session/Done_GameController.h"

namespace hf {

void ChosenLvByRayCast::OnEnable() {
    MainCamera->SetActive(false);
    isOpen = true;
}

void ChosenLvByRayCast::OnDisable() {
    FormBase::OnDisable();
    if (MainCamera) MainCamera->SetActive(true);
    isOpen = false;
}

void ChosenLvByRayCast::OnUpdate() {
    const std::size_t fingers = Input::Touches().size();
    // A single finger leaves the flag as it was, so lifting one of two does not restore it.
    if (fingers != 1) CanBeControll = fingers == 0;
}

void ChosenLvByRayCast::TapLevel(int level) {
    if (!isOpen || !CanBeControll || TutorialBoss->IsActive() || TutorialEndless->IsActive()) return;
    // With 4 stored, level 5 can be chosen and level 6 is locked.
    if (level > ClassPlayerPreft::LevelName.Get() + 1) {
        Lock->SetText(DontOpen::LOCK::LockLevel);
    } else {
        ChosenLV(level);
    }
}

void ChosenLvByRayCast::ChosenLV(int level) {
    controller->luachontenman(level);
    ManagerUIHome::current->formCampaign->darkChoiceLevel->SetActive(true);
}

}  // namespace hf
