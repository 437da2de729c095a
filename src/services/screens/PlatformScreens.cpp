/*
 * Polls the platform clients each frame and then makes the ad, consent and leaderboard screens
 * match what those clients want. The screens write their changes back to the clients, so the next
 * comparison agrees with them. Consent is the exception: its fade outlasts the request, and Close
 * is ignored until the fade is done.
 */
#include "services/screens/PlatformScreens.h"

#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/startup/DestroyLoading.h"
#include "core/util/Numbers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/Clients.h"
#include "services/screens/HouseAdViews.h"

namespace hf {
namespace {

// Acts only on a difference, so a screen is not reopened in every frame it is wanted.
void Follow(FormBase& screen, bool wanted) {
    if (wanted != screen.IsShown()) wanted ? screen.Open() : screen.Close();
}

}  // namespace

void ConsentForm::Answer(bool agreed) { Clients::Get().consent.Answer(agreed); }

void ConsentForm::OnUpdate() {
    const auto home = ManagerUIHome::current;
    if (leaving || !((home && !home->panelDestroyLoading) || ManagerUIIngame::current)) return;
    Clients::Get().consent.Withdraw();
    // A form up for a shorter time starts no fade, so the next Close takes effect directly.
    if (Time::RealNow() - openedAt >= kLeaveSeconds) StartRoutine(Leave());
}

void ConsentForm::Open() {
    openedAt = Time::RealNow();
    FormBase::Open();
}

void ConsentForm::Close() {
    if (!leaving) FormBase::Close();
}

Routine ConsentForm::Leave() {
    leaving = true;
    Group& group = object.Find<Group>() ? object.Get<Group>() : object.Add<Group>();
    group.interactable = false;
    constexpr int kFrames = 16;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Sixteen steps of 0.05 real seconds; after the fourth, alpha is 0.75.
        co_await RealSeconds(kLeaveSeconds / kFrames);
        group.alpha = 1.f - float(frame) / kFrames;
    }
    leaving = false;
    FormBase::Close();
    // Restored after closing, so the next opening starts opaque and clickable.
    group.alpha = 1.f;
    group.interactable = true;
}

void LocalBoardsScreen::Open() {
    // Set here as well as by a request, or Follow would close a screen opened directly.
    Clients::Get().gameServices.boardsWanted = true;
    const Settings::Boards& ids = Settings::current.boards;
    const std::array boards{ids.campaign, ids.boss, ids.endless};
    for (std::size_t board = 0; board < boards.size(); ++board) {
        const auto best = LocalGameServices::Scores(boards[board]);
        for (std::size_t row = 0; row < scores[board].size(); ++row)
            scores[board][row]->text = row < best.size() ? Grouped(best[row]) : "-";
    }
    FormBase::Open();
}

void LocalBoardsScreen::Close() {
    Clients::Get().gameServices.boardsWanted = false;
    FormBase::Close();
}

void PlatformScreens::OnUpdate() {
    Clients& clients = Clients::Get();
    clients.Poll(Time::kStep);
    Follow(*ad, clients.adStage.Showing().has_value());
    Follow(*consent, clients.consent.IsAsking());
    Follow(*boards, clients.gameServices.boardsWanted);
}

}  // namespace hf
