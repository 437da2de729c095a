#pragma once

#include <array>

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// The row of one endless reward.
struct EachRewardsHighestWaveEndLess {
    // The claim button, and the mark that replaces it.
    Ref<Object> BTN, objCheck;
    // The row's lit plate, and the lit part of the track beside it: both show once its wave has been reached.
    Ref<Object> PanelNew, Green;
    Ref<Image> arrow;
};

// The menu of endless mode: the best wave so far, and a box for every tenth wave reached.
class FormEndless : public FormBase {
public:
    static constexpr int kWavesEachReward = 10;
    static constexpr std::array kRewards{"CountNormalBox", "CountEpicBox", "CountSuperRareBox", "CountMysticBox",
                                         "CountUniqueBox"};

    std::array<EachRewardsHighestWaveEndLess, kRewards.size()> newListGroup;
    Ref<Text> HighWave;

    void Open() override;
    // Shows the best wave, and each reward as out of reach, ready or claimed.
    void UpdateHighWave();
    // Claims reward `a`.
    void Complete(int a);
    // Goes on to the pre-level shop.
    void PressEndLess();
    // Back to the campaign's hub.
    void BackEndless();
};

}  // namespace hf
