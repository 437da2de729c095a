/*
 * Creates the screens that follow a match, along with two dark layers, and stores them in
 * stage.ingame, which must be set beforehand. The win and defeat screens also get named children,
 * so that the fields pointing at them are not empty. Those children hold no pictures or captions.
 */
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/results/FormAllButon.h"
#include "session/results/FormDefeat.h"
#include "session/results/FormShowVictoryStep1.h"
#include "session/results/FormWinCampaign.h"
#include "session/results/FormWinDailyChallenger.h"
#include "session/results/PanelGiftEndGame.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormShowVictoryStep1(Stage& stage) {
    stage.ingame->formShowVictoryStep1 = AddScreen<FormShowVictoryStep1>(stage);
}

// The first three children are plain objects to switch on and off. The last carries a Text, since
// its field is for writing the time left.
void AddFormWinCampaign(Stage& stage) {
    stage.ingame->formWinCampaign = AddScreen<FormWinCampaign>(stage);
    stage.ingame->formWinCampaign->TextWordRank = stage.ingame->formWinCampaign->object.AddChild("TextWordRank");
    stage.ingame->formWinCampaign->btnWorldRank = stage.ingame->formWinCampaign->object.AddChild("btnWorldRank");
    stage.ingame->formWinCampaign->SymbolAds = stage.ingame->formWinCampaign->object.AddChild("SymbolAds");
    stage.ingame->formWinCampaign->TextTimeLeftSaleX2Coin =
        stage.ingame->formWinCampaign->object.AddChild("TextTimeLeftSaleX2Coin").Add<Text>();
}

// Has its own rank objects, separate from those of the win screen, so a change to one screen's
// pair does not reach the other's.
void AddFormDefeat(Stage& stage) {
    stage.ingame->formDefeat = AddScreen<FormDefeat>(stage);
    stage.ingame->formDefeat->TextWordRank = stage.ingame->formDefeat->object.AddChild("TextWordRank");
    stage.ingame->formDefeat->btnWorldRank = stage.ingame->formDefeat->object.AddChild("btnWorldRank");
}

void AddFormAllButon(Stage& stage) { stage.ingame->formAllButon = AddScreen<FormAllButon>(stage); }

void AddFormWinDailyChallenger(Stage& stage) {
    stage.ingame->formWinChallenger = AddScreen<FormWinDailyChallenger>(stage);
}

void AddPanelGiftEndGame(Stage& stage) { stage.ingame->PanelGiftEndGame_ = AddScreen<PanelGiftEndGame>(stage); }

// Both layers start inactive, so they stay out of sight until other code turns them on. They sit
// under stage.screens, beside the forms, and not under the root.
void AddResultShadows(Stage& stage) {
    stage.ingame->mashShadowInGame = stage.screens.AddChild("ResultShadow").SetActive(false);
    stage.ingame->Dark_ground_ingame = stage.screens.AddChild("DarkGround").SetActive(false);
}

}  // namespace hf
