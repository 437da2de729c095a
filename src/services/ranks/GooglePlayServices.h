#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace hf {

// Talks to the platform's game services, and hands their answers to the service facade.
class GooglePlayServices : public Component {
public:
    static inline Ref<GooglePlayServices> current;

    void OnCreate() override;

    void SignInGPS();
    bool IsSignedIn() const;
    void SubmitScore(std::int64_t score, const std::string& leaderBoardId);
    void ShowLeaderboardUI();
    // Asks for the player's rank on a board.
    void RetrieveInfor(const std::string& idLeaderboard);
    // Shows the rank and stores it; for 0 or less, shows the mode's stored one.
    void CheckRank(const std::string& ModeName, int rankRetrieved);
};

}  // namespace hf
