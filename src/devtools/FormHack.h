#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Button;
class Text;
class TextField;
class Toggle;

// The cheat panel, and what its keys put on the screen. docs/developer-tools.md gives the way in.
class FormHack : public FormBase {
public:
    // The taps on the first hidden button, and then on the second, that open the panel.
    static constexpr int kFirstTaps = 7, kSecondTaps = 5;

    Ref<Button> hack2;
    Ref<Object> panelHack, panelHackDailyChallenger;
    // `XacSuatBP` is a drop chance, and `countCard` the cards to add to each fighter.
    Ref<TextField> goldhack, levelhack, gemHack, XacSuatBP, countCard;
    // `isNewXacSuat` chooses the new drop chances, and `HackBatTu` shows the button for immortality.
    Ref<Toggle> Report, HackWin, Unlock_all, isNewXacSuat, HackBatTu;
    Ref<Toggle> HackTime, EnableMediation, HacktutorialBossEndless, HackTestBoss, ShowTestLvOrBoss, ShowFps;
    // In play: the win button, the row that holds it and the rocket button, and the button for immortality.
    Ref<Button> HackB;
    Ref<Object> HackSpawRocket, HackBt;
    // The log viewer, the home scene's way into the designed levels, and the frame counter.
    Ref<Object> Reportter, Test, ShowFpstxt;
    // The read-out of the rating level and the VIP benefits.
    Ref<Text> Lv_ShowRate;

    void OnCreate() override;
    void OnStart() override;

    void HackLV1();
    void HackLv2();
    // Applies the panel. A bad number stops it at that step, and leaves the panel open.
    void Hack_Ok();
    // Shows what the stored keys ask for.
    void UpdateHack() const;
    void UpdateTextHack() const;
    void ToggleImmortal() const;

private:
    bool ApplyNumbers() const;
    void ApplySwitches() const;

    int hackLv_1 = 0, hackLv_2 = 0;
};

// Steers the daily challenge: which boss it brings, and whether its starts count.
class FormHackDailyChallenger : public FormBase {
public:
    Ref<Toggle> HackChosenBoss, HackPlayChallenger;
    Ref<TextField> ID_Boss, difficult;

    void OnCreate() override;
    void UpdateStatus() const;
    void ValueChangeHackChosenBoss() const;
    void ValueChangeHackPlayChallenger() const;
};

}  // namespace hf
