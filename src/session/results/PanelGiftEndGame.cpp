/*
 * Covers the result with the video offer and hides the currency bar meanwhile. Hide is the way on,
 * both on refusal and when the video is not watched to the end, and it decides whether the bar
 * comes back.
 */
#include "session/results/PanelGiftEndGame.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "meta/home/FormPushGame.h"
#include "meta/home/FormRate5Star.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "session/Done_GameController.h"
#include "session/results/FormWinCampaign.h"
#include "session/results/FormWinDailyChallenger.h"

namespace hf {

void PanelGiftEndGame::Show() {
    if (Playing(PlayType::kCampaign) && ClassPlayerPreft::mandangchon.Get() <= 0) return Close();
    Open();
    CurrencyBar()->object.SetActive(false);
}

void PanelGiftEndGame::OnClickGet() {
    ManagerUIIngame::current->formWinCampaign->OnClickGetReward({this, [this] { Hide(); }});
}

void PanelGiftEndGame::Hide() {
    const ManagerUIIngame& screens = *ManagerUIIngame::current;
    const bool isDaily = screens.formWinChallenger->isOpened;
    if (!isDaily) controller->Show_Prioritize_rate_push_offer();

    // Read only now, since the call above may have opened one of the pop-ups.
    const bool isPromoting = screens.formPushGame->isOpened;
    if (!isPromoting) CurrencyBar()->object.SetActive(true);
    // Takes back the line above: the rating form keeps the bar hidden even when no promotion is
    // open.
    if (screens.formRate5Star->isOpened) CurrencyBar()->object.SetActive(false);
    if (!isPromoting && isDaily) CurrencyBar()->ResetPosCurrency();
    Close();
}

}  // namespace hf
