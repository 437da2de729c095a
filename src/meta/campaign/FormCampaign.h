#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class ScripUnLockBossAndEndLessMode;
class Text;

// The campaign's hub: the level map, and the ways to boss mode and endless mode.
class FormCampaign : public FormBase {
public:
    // Covers the map while a chosen level is handed over.
    Ref<Object> darkChoiceLevel;
    // The sparkle on the two mode buttons.
    Ref<Object> particalBtnEndless, particalBtnBoss;
    Ref<Text> countStar;
    // The button to a promoted game, which shows only when there is one, and that game's icon.
    Ref<Object> btnMoreGame;
    Ref<Image> iconObj;
    Ref<ScripUnLockBossAndEndLessMode> ScripUnLockBossAndEndLessMode_;

    // Draws the map and the mode locks anew from the store.
    void Open() override;
    // Back to the home menu.
    void Close() override;
    void PressEndlessBtn();
    void PressBossBtn();
    // Hides the hub and stops its music, without going back to the home menu.
    void CloseObjectToShowEndlessOrBoss();
    // Opens the promoted game's link.
    void MoreGame();
};

}  // namespace hf
