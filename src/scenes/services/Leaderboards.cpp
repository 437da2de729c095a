/*
 * Builds the popup with the local score tables, and the recipes for the rank widgets. The popup is
 * a grid of rows by boards, and each score label goes into form.scores[board][row], so the form
 * can write scores without knowing the layout. The recipes are stored in the facade and run later,
 * once for each widget made.
 */
#include "scenes/kit/Kit.h"
#include "scenes/services/ServiceWidgets.h"
#include "services/Vek_Interface.h"
#include "services/screens/PlatformScreens.h"

namespace hf {
namespace {

constexpr float kRowHeight = 58.f;

// Rows go downwards from 262: row 1 is at 204 and row 3 at 262 - 174 = 88.
float RowY(std::size_t row) { return 262.f - kRowHeight * float(row); }

}  // namespace

void AddLocalBoards(PlatformScreens& screens) {
    auto& form = AddScreen<LocalBoardsScreen>(screens.object);
    const auto body = DressPopup(form, "LocalBoards", {664, 900}, Hue::Blue).body;
    form.isDelayClose = false;
    screens.boards = form;

    for (std::size_t row = 0; row < LocalGameServices::kRows; ++row) {
        // A well behind each even row stripes the table. It is added before the texts of its row.
        if (row % 2 == 0) AddWell(body, {616, kRowHeight}).At(0, RowY(row));
        AddLabel(body, Plain(std::to_string(row + 1)), Style::Caption, {50, 0}).At(-280, RowY(row));
    }
    const std::array headings{"BoardCampaign", "BoardBoss", "BoardEndless"};
    // Headings, columns and the first index of form.scores share one order, so a new board has to
    // be added to all of them.
    const std::array columns{-140.f, 60.f, 226.f};
    for (std::size_t board = 0; board < headings.size(); ++board) {
        AddLabel(body, headings[board], Style::Caption, {160, 70}).FontSize(24).At(columns[board], 334);
        for (std::size_t row = 0; row < LocalGameServices::kRows; ++row) {
            // The campaign column is wider and covers -245 to -35; the other two cover -10 to 130
            // and 156 to 296.
            const auto score =
                AddLabel(body, {}, Style::Value, {board == 0 ? 210.f : 140.f, 0}).At(columns[board], RowY(row));
            form.scores[board][row] = score.Tint(row == 0 ? kGoldText : kWhite);
        }
    }
    AddLabel(body, "LocalBoardsNote", Style::Small, {600, 70}).Bottom(0, 90);
}

void SetRankWidgets(Vek_Interface& facade) {
    facade.txtWorldRank = {"Rank", [](Object& root) {
                               AddLabel(root, {}, Style::Value, {220, 0}).Tint(kGoldText).Hidden();
                           }};
    // The lambda holds the facade by reference, so the facade must outlive each use of the recipe.
    facade.SignInBtn = {"SignIn", [&facade](Object& root) {
                            AddButton(root, Hue::Blue, "SignIn", OP(facade, SignInGPS, "rank"), {220, 80});
                        }};
    facade.LeaderboardGPS = {"Leaderboards", [&facade](Object& root) {
                                 AddIconButton(root, Hue::Blue, "icons/rank", OP(facade, SignInGPS, "leaderboard"), 84);
                             }};
}

}  // namespace hf
