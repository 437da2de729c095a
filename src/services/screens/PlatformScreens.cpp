#include "services/screens/PlatformScreens.h"

#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/startup/DestroyLoading.h"
#include "core/util/Numbers.h"
#include "engine/ui/Text.h"
#include "platform/Clients.h"
#include "services/screens/HouseAdViews.h"

namespace hf {
namespace {

void Follow(FormBase& screen, bool wanted) {
    if (wanted != screen.IsShown()) wanted ? screen.Open() : screen.Close();
}

}  // namespace

void ConsentForm::Answer(bool agreed) { Clients::Get().consent.Answer(agreed); }

void ConsentForm::OnUpdate() {
    const auto home = ManagerUIHome::current;
    if ((home && !home->panelDestroyLoading) || ManagerUIIngame::current) Clients::Get().consent.Withdraw();
}

void LocalBoardsScreen::Open() {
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
