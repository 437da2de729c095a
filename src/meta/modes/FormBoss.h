#pragma once

#include <array>
#include <vector>

#include "core/screens/FormBase.h"
#include "engine/tween/Tween.h"

namespace hf {

class Drawable;
class Pager;
class ScrollView;
class Text;

// The menu of boss mode. Every fourth campaign level opens a boss, and a win at one difficulty opens the next.
class FormBoss : public FormBase {
public:
    static constexpr int total_num_boss = 15;

    struct BossPanel {
        Ref<Object> root;
        // Shown while the boss is locked, and once it is open.
        Ref<Object> locked, open;
        // The selection frame of its button in the row.
        Ref<Object> frame;
        // Its pictures, which are dark until it is open.
        std::vector<Ref<Drawable>> looks;
    };

    struct DifficultyCard {
        // The mark of a win, and the badge of the first win's larger reward.
        Ref<Object> star, FirstBonus;
        Ref<Text> coin;
        // Shown while this difficulty can't be played.
        Ref<Object> lock;
    };

    std::vector<BossPanel> typeboss_2_type;
    std::array<DifficultyCard, 3> difficulties;
    Ref<Text> txtNameOfBoss;
    Ref<Object> nextBTN, previousBTN;
    // A page for each boss.
    Ref<Pager> chosenBoss;
    // The row of boss buttons, and the width of one with its gap.
    Ref<ScrollView> listBtnBoss;
    float buttonPitch = 0.f;
    // Darkens the screen under the lock message, which hides it again.
    Ref<Object> dark_background;

    void OnCreate() override;
    // Always starts on the first boss.
    void Open() override;
    // Back to the campaign's hub.
    void Close() override;

    // "Choose the boss": shows it, and brings its button into view.
    void Chon_Boss(int noboss);
    void NextBoss() { StepBoss(1); }
    void PreviousBoss() { StepBoss(-1); }
    // A tap in the row of buttons.
    void OpenEachBoss(int a);

    // Each starts the fight, or says what must be done first.
    void Press_Easy();
    void PressMedium();
    void PressHard();

    // Shows which bosses the campaign has opened.
    void Unlock_Boss();

private:
    void OpenBoss();
    void ShowDifficulties(int boss) const;
    void StepBoss(int direction);
    void MoveGroupBoss(int direction);
    // The number of difficulties at which a boss has been beaten.
    int Stars(int boss) const;
    bool CanPlay(int boss, int difficulty) const;
    // Returns whether the fight starts.
    bool FightOrExplain(int difficulty, const std::string& whyNot);

    Tween slide;
};

}  // namespace hf
