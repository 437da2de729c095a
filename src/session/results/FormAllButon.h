#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// The buttons that lead on from every result screen.
class FormAllButon : public FormBase {
public:
    Ref<Object> HomeBtn, Replay, nextLevelCampaign, btnUpgrade;

    void OpenButtonOnVictory();
    void OpenButtonOnEndless();
    void OpenButtonOnDefeat();
    void OpenInDailyChalenger();
    void Close() override;

    void Home() const;
    void RePlay() const;
    void NextLevel() const;
    void Upgrade() const;

    // Takes one of the controller's ways out of the session, after an interstitial if one is due.
    static void ShowLoading(void (Done_GameController::*leave)());
};

}  // namespace hf
