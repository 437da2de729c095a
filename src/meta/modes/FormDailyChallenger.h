#pragma once

#include <array>

#include "core/screens/FormBase.h"

namespace hf {

class BossPortrait;
class Text;

// The menu of the daily raid: one free run against the day's boss, then one for twice and one for four times the
// reward, each behind a pack.
class FormDailyChallenger : public FormBase {
public:
    static constexpr int kRunsEachDay = 3;

    Ref<BossPortrait> boss;
    Ref<Text> txtNameOfBoss;
    // The rewards, which show while a run is left.
    Ref<Object> playVsBoss;
    Ref<Text> txtCoin, txtGem, txtCard;
    // The marks on the rewards of the second and the third run.
    std::array<Ref<Object>, 3> SymBolX2, SymbolX4;
    // By the number of runs made today.
    std::array<Ref<Object>, kRunsEachDay + 1> description;
    std::array<Ref<Object>, kRunsEachDay> buttonsPlay;
    // The prices on the buttons of the two paid runs, hidden while that run is owed.
    std::array<Ref<Object>, 2> paidRunPrices;

    // Until the raid is unlocked, this only shows a notice.
    void Open() override;
    // Back to the home menu.
    void Close() override;
    // Works out the rewards of the next run, and shows them.
    void ShowGift();

    void StartFree();
    // Asks for the pack of the second or the third run, whose grant starts it; a run that is owed starts at once.
    void BuyIAPX2();
    void BuyIAPX4();
    void StartPaid1() { StartPaid(1); }
    void StartPaid2() { StartPaid(2); }

private:
    void ShowRun(int run);
    void StartPaid(int run);
};

}  // namespace hf
