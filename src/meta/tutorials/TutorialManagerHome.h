#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// The tutorials of the home scene: the start button, and the first fighter's first two upgrades.
class TutorialManagerHome : public FormBase {
public:
    Ref<Object> PanelTutorial_Start;
    // The upgrade tutorial, and its hands on the power, the level limit and the way back.
    Ref<Object> PanelTutorialUpgradeFighter1, Power, LimitLv, BackPanel;
    // The hand on the home menu's way to the fighter shop.
    Ref<Object> Step1;

    void OnCreate() override;

    void TutorialStartShow() const;
    void Start_() const;

    // Begins the upgrade tutorial, unless it has been had.
    void SetTutorialUpgrade() const;
    // The three hands' buttons.
    void PowerFirst() const;
    void LimitFirst() const;
    void PressBackTutorial() const;

private:
    void OpenUpgrade() const;
    // Shows the next hand. `isNew` says that a step has just been taken.
    void OnConpleteUpgradeTutorial(bool isNew) const;
};

}  // namespace hf
