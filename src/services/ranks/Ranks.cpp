// The sign-in, the scores and the rank widgets of the service facade.

#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/PopupPaper.h"
#include "core/util/ActionHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Settings.h"
#include "services/Vek_Interface.h"
#include "services/ranks/GooglePlayServices.h"
#include "session/results/FormDefeat.h"
#include "session/results/FormWinCampaign.h"

namespace hf {
namespace {

// Set by OnPlayerConnected after a confirmed sign-in. Until then SignInGPSorGC and
// SignInLeaderBoardGoogle do nothing.
constexpr StoredFlag kHasSignedIn{"signInGPS"};

bool IsSignedIn() { return GooglePlayServices::current->IsSignedIn(); }
bool IsInGameplay() { return ActionHelper::GetCurrentScene() == TypeScene::GameplayScene; }

// Null for a mode without one.
const std::string* BoardOf(const std::string& mode) {
    // The result points into the current settings and is not a copy. Mode names must match
    // exactly.
    const Settings::Boards& boards = Settings::current.boards;
    if (mode == "Campaign") return &boards.campaign;
    if (mode == "Boss") return &boards.boss;
    return mode == "Endless" ? &boards.endless : nullptr;
}

// A result screen may open several times, and its old widget would show through the new one.
template <class T>
void Replace(Ref<T>& widget, const Template<>& recipe, Object& anchor) {
    // The parent is destroyed to remove the whole instance. This relies on the widget sitting
    // directly below its recipe's root: if it were the root itself, the parent would be the
    // anchor.
    if (widget) widget->object.Parent()->Destroy();
    widget = recipe.Instantiate({}, 0.f, &anchor).SetLocalPosition({}).SetScale(1.f).template FindInChildren<T>();
}

}  // namespace

void Vek_Interface::SignInGPSorGC() {
    if (kHasSignedIn.Get()) SignInLeaderboard();
}

void Vek_Interface::SignInLeaderboard() { GooglePlayServices::current->SignInGPS(); }

void Vek_Interface::SignInLeaderBoardGoogle() {
    if (IsInGameplay() && kHasSignedIn.Get()) SignInGPS("default");
}

// Without a sign-in this only starts one, and OnPlayerConnected does the rest when the answer
// comes. With one, the scores are submitted at once, and the boards open if the leaderboard button
// asked for them. The origin is kept in panel for OnPlayerConnected.
void Vek_Interface::SignInGPS(const std::string& fromPanel) {
    if (txt_WorldRank) txt_WorldRank->object.SetActive(false);
    SetActiveSignInBtn(false);
    if (!IsSignedIn()) {
        SignInLeaderboard();
    } else {
        if (fromPanel == "default") {
            SignInLeaderboard();
            // Brings back the text hidden above, with a placeholder that stands until ShowRank
            // replaces it.
            if (IsInGameplay()) SettxtWorldRank(PopupPaper::Current->Calculating);
        }
        if (fromPanel == "leaderboard") GooglePlayServices::current->ShowLeaderboardUI();
        SubmitScore();
    }
    panel = fromPanel;
}

void Vek_Interface::OnPlayerConnected() {
    // The client is asked again here, so the flag is stored only when it confirms the sign-in.
    if (!IsSignedIn()) return;
    kHasSignedIn.Set(true);
    SubmitScore();
    // The press on the leaderboard button that started this sign-in is still owed its boards.
    if (panel == "leaderboard") GooglePlayServices::current->ShowLeaderboardUI();
}

// Sends all three totals, whatever mode was played. Each accepted score asks for the rank again
// through SetStringRank; the direct call at the end, made in gameplay only, does not wait for
// those answers.
void Vek_Interface::SubmitScore() {
    using namespace ClassPlayerPreft;
    if (!IsSignedIn()) return;
    const Settings::Boards& boards = Settings::current.boards;
    GooglePlayServices::current->SubmitScore(totalscore.Get(), boards.campaign);
    GooglePlayServices::current->SubmitScore(totalstar.Get(), boards.boss);
    GooglePlayServices::current->SubmitScore(GetHighScore(kEndlessRecord), boards.endless);
    if (IsInGameplay()) SetStringRank();
}

void Vek_Interface::SetStringRank() {
    const std::string* board = BoardOf(showRankMode);
    if (board && IsSignedIn()) GooglePlayServices::current->RetrieveInfor(*board);
}

void Vek_Interface::ShowRank() {
    // A rank arrives some time after it was asked for, and the player may have left the gameplay
    // scene by then.
    if (!IsInGameplay() || !IsSignedIn()) return;
    SettxtWorldRank(Rank > 0 ? std::to_string(Rank) : PopupPaper::Current->Calculating);
    SetActiveSignInBtn(false);
}

// Sets the number without showing it: 7 stays 7 in Boss mode, but becomes 0 in a mode without a
// board.
void Vek_Interface::ShowRankInMode(int RankMode) { Rank = BoardOf(showRankMode) ? RankMode : 0; }

void Vek_Interface::SettxtWorldRank(const std::string& value) {
    if (!txt_WorldRank) return;
    txt_WorldRank->object.SetActive(true);
    txt_WorldRank->text = value;
    SetActiveSignInBtn(false);
}

// The button and the rank text hang on the same anchor, so they must not show together. A request
// to show the button is refused while the text is active; hiding it works at any time.
void Vek_Interface::SetActiveSignInBtn(bool active) {
    const bool rankShows = txt_WorldRank && txt_WorldRank->object.IsActive();
    if (btnSignIn) btnSignIn->object.SetActive(active && !rankShows);
}

// The facade holds one set of rank widgets, rebuilt on whichever result screen opens. The lambda
// is generic because the two forms are different types that share the anchor names. The other
// methods here skip a text or sign-in button that does not exist yet.
void Vek_Interface::InstantAllAchimentGoogle(bool isVictory) {
    const ManagerUIIngame& screens = *ManagerUIIngame::current;
    const auto placeOn = [this](const auto& screen) {
        Replace(txt_WorldRank, txtWorldRank, *screen->TextWordRank);
        Replace(btnSignIn, SignInBtn, *screen->TextWordRank);
        Replace(btnLeaderboardGPS, LeaderboardGPS, *screen->btnWorldRank);
    };
    isVictory ? placeOn(screens.formWinCampaign) : placeOn(screens.formDefeat);
}

}  // namespace hf
