#pragma once

#include <vector>

#include "core/screens/FormBase.h"

namespace hf {

class FireAnim;
class Pager;

// A screen on which the seven fighters are browsed one at a time: by the arrows, by their icons, or by a swipe.
class FighterPager : public FormBase {
public:
    // The fighter that is shown.
    int indexChooseFighter = 0;
    // The backdrop behind the preview.
    Ref<Object> imagePlane;
    Ref<FireAnim> fireanim;
    // By fighter: its small icon while another is shown, its small icon while it is shown, and its large view.
    std::vector<Ref<Object>> typeplayer_mini, typeplayer_mini2, typeplayer_2_type;
    Ref<Pager> chosenByDrag;
    Ref<Object> Previous, Next;

    void OnCreate() override;

    // Shows `indexChooseFighter`. An override calls this first.
    virtual void OpenPlayer();
    // These two go round at the ends.
    void NextPlayer();
    void PreviousPlayer();
    // Shows fighter `a`, or the last for a negative number.
    void ChosenPlayer(int a);

private:
    void MoveByDrag(int page);
};

}  // namespace hf
