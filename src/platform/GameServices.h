#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Later.h"

namespace hf {

// The player's account and its leaderboards. Answers come on a later frame.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void SignIn(std::function<void(bool succeeded)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board,
                             std::function<void(bool succeeded)> done) = 0;
    // The player's rank, 0 if there is none yet, or nothing if the board cannot be read.
    virtual void LoadRank(const std::string& board, std::function<void(std::optional<int> rank)> done) = 0;
    virtual void ShowLeaderboards() = 0;
};

// A profile on this computer. Each board lists the best scores reported here, and is kept in the store.
class LocalGameServices : public GameServices {
public:
    static constexpr int kRows = 10;

    explicit LocalGameServices(Later& later) : later(later) {}

    void SignIn(std::function<void(bool)> done) override;
    bool IsSignedIn() const override { return signedIn; }
    void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) override;
    // The rank is that of the score reported last.
    void LoadRank(const std::string& board, std::function<void(std::optional<int>)> done) override;
    void ShowLeaderboards() override { boardsWanted = true; }

    // Highest first, without repeats.
    static std::vector<std::int64_t> Scores(const std::string& board);
    // The game's widgets draw the boards while this is set, and clear it.
    bool boardsWanted = false;

private:
    Later& later;
    bool signedIn = false;
};

}  // namespace hf
