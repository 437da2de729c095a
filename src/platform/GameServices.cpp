/*
 * Keeps each board in the store as one line of scores parted by spaces, with the rank of the last
 * entered score under a second key. A report changes both at once, while the answers to callers go
 * through `Later` and so reach them on a later frame.
 */
#include "platform/GameServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/Store.h"

namespace hf {
namespace {

std::string ScoresKey(const std::string& board) { return "localBoard." + board; }
std::string RankKey(const std::string& board) { return "localRank." + board; }

void Enter(std::int64_t score, const std::string& board) {
    auto scores = LocalGameServices::Scores(board);
    // The first place whose score is not higher. With 90 70 50 kept, a 70 gets rank 2 and is not
    // inserted again. A score below ten kept ones gets rank 11, though the cut to `kRows` then
    // drops it.
    const auto place = std::ranges::lower_bound(scores, score, std::greater{});
    Store::SetInt(RankKey(board), int(place - scores.begin()) + 1);
    if (place == scores.end() || *place != score) scores.insert(place, score);
    if (scores.size() > LocalGameServices::kRows) scores.resize(LocalGameServices::kRows);
    Store::SetString(ScoresKey(board), fmt::format("{}", fmt::join(scores, " ")));
}

}  // namespace

void LocalGameServices::SignIn(std::function<void(bool)> done) {
    later.Post([this, done] {
        signedIn = true;
        done(true);
    });
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) {
    if (signedIn && score > 0) Enter(score, board);
    // A score of zero or less is not entered, yet a signed-in player is still told true.
    later.Post([done, accepted = signedIn] { done(accepted); });
}

void LocalGameServices::LoadRank(const std::string& board, std::function<void(std::optional<int>)> done) {
    later.Post([this, board, done] { done(signedIn ? std::optional(Store::GetInt(RankKey(board))) : std::nullopt); });
}

std::vector<std::int64_t> LocalGameServices::Scores(const std::string& board) {
    std::vector<std::int64_t> scores;
    std::istringstream text(Store::GetString(ScoresKey(board)));
    for (std::int64_t score = 0; text >> score;) scores.push_back(score);
    return scores;
}

}  // namespace hf
