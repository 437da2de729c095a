/*
 * Passes requests to the platform's game services and routes the answers to the facade. A
 * successful sign-in leads to OnPlayerConnected and an accepted score to SetStringRank, which may
 * ask for a rank through RetrieveInfor. That rank goes through CheckRank into the facade's Rank
 * and is then shown. A failed answer is logged and goes no further.
 */
#include "services/ranks/GooglePlayServices.h"

#include <spdlog/spdlog.h>

#include "core/state/StoredKey.h"
#include "core/util/Singleton.h"
#include "platform/Clients.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

GameServices& Client() { return Clients::Get().gameServices; }

}  // namespace

void GooglePlayServices::OnCreate() { RegisterSingle(current, *this); }

void GooglePlayServices::SignInGPS() {
    Client().SignIn(Callback<bool>{this, [](bool succeeded) {
                                       if (!succeeded) return spdlog::warn("connect failed");
                                       if (Vek_Interface::Current) Vek_Interface::Current->OnPlayerConnected();
                                   }});
}

bool GooglePlayServices::IsSignedIn() const { return Client().IsSignedIn(); }

void GooglePlayServices::SubmitScore(std::int64_t score, const std::string& leaderBoardId) {
    Client().ReportScore(score, leaderBoardId, Callback<bool>{this, [](bool succeeded) {
                                                                  if (!succeeded)
                                                                      return spdlog::warn("Submit Score Failed");
                                                                  // Asking only after the score was accepted gives the
                                                                  // new rank a chance to include it.
                                                                  Vek_Interface::Current->SetStringRank();
                                                              }});
}

void GooglePlayServices::ShowLeaderboardUI() { Client().ShowLeaderboards(); }

void GooglePlayServices::RetrieveInfor(const std::string& idLeaderboard) {
    Client().LoadRank(idLeaderboard, Callback<std::optional<int>>{this, [this](std::optional<int> rank) {
                                                                      if (!rank) return spdlog::warn("DATA NOT VALID");
                                                                      CheckRank(Vek_Interface::Current->showRankMode,
                                                                                *rank);
                                                                  }});
}

void GooglePlayServices::CheckRank(const std::string& ModeName, int rankRetrieved) {
    const std::string key = "rank" + ModeName;
    const StoredInt lastRank(key);
    // In Boss mode a rank of 12 is stored under "rankBoss". If 0 comes later, the 12 stays and is
    // shown again.
    if (rankRetrieved > 0) lastRank.Set(rankRetrieved);
    Vek_Interface::Current->Rank = lastRank.Get();
    // ShowRank takes no argument and reads Rank, so Rank must be set before this call.
    Vek_Interface::Current->ShowRank();
}

}  // namespace hf
