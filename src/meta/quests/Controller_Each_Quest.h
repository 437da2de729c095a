#pragma once

#include "core/screens/FormBase.h"
#include "meta/quests/Goal.h"

namespace hf {

class Button;
class Text;

// The row of one achievement or daily task.
class Controller_Each_Quest : public Component {
public:
    // One reward of the current tier.
    struct Reward {
        Ref<Object> slot;
        Ref<Image> CoinImg;
        Ref<Text> countGifText;
    };

    explicit Controller_Each_Quest(const Goal& goal) : goal(goal) {}

    const Goal& goal;
    Ref<Text> nameQuestText;
    std::vector<Reward> rewards;
    // The bar, its fill, and the line that gives the progress or the best time.
    Ref<Object> bar;
    Ref<Image> bieudoImage;
    Ref<Text> progressText;
    // One of these three shows: the claim button, the go button, or the mark of a complete goal. An entry that only
    // reports has a claim mark and no go button.
    Ref<Object> Getbtn;
    Ref<Button> UnGetbtn;
    Ref<Object> NoteBookComplete;
    // The lit plate of a row that can be claimed.
    Ref<Object> NoteBookGet;
    Ref<Object> x2Badge;
    // Whether the progress line begins with its word; a narrow card leaves it out.
    bool withProgressWord = true;

    void OnEnable() override { SetProgress(); }

    // Shows the goal as the store has it.
    void SetProgress() const;
    // Claims the current tier. Every button passes its goal's number, which tells the rows apart for tools.
    void PressGet(int num_quest = 0);
    // Leaves the quest screen for where the goal can be worked on.
    void Go(int num_quest = 0);

private:
    void ShowRewards() const;
    std::string ProgressLine() const;
};

}  // namespace hf
