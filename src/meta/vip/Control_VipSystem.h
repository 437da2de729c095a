#pragma once

#include <array>

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// What the VIP screen shows: one level at a time, with its progress, its benefits and its claim.
class Control_VipSystem : public FormBase {
public:
    struct RewardSlot {
        Ref<Object> slot;
        Ref<Image> picture;
        Ref<Text> amount;
    };

    Ref<Object> Previous, Next;
    // By level: the large symbol of the shown one, and the small symbol of the claimed one.
    std::vector<Ref<Object>> each_main_symbol, SymbolSmaill;
    // The claim button, and what stands in its place after the claim and before the level is reached.
    Ref<Object> ClaimVip, Claimed, notClaim;
    Ref<Image> imageProgress;
    Ref<Text> textProgress, PreviousVip, NextVip, YourVip, YouNeedVp, Info;
    std::array<RewardSlot, 3> Image_Text_Reward;
    // The home menu's badge, for a level that waits to be claimed.
    Ref<Object> NoteVip;
    // The lucky wheel's note of the extra free spins.
    Ref<Object> FreeVipLuckyWheel;
    Ref<Text> Text_FreeVipLuckyWheel;

    void OnCreate() override;
    // Follows the points, which grow while the shop lies over this screen.
    void OnUpdate() override;

    // Shows the claimed level, or else the first.
    void SetVipOnEnable();
    void Prev_vip() { ChosenVip(currentVip - 1); }
    void Next_vip() { ChosenVip(currentVip + 1); }
    // Claims the shown level, if the one before it has been claimed.
    void EarnRewardVip();
    void UpdateLuckyFreeOnVip();

private:
    void ChosenVip(int level);
    void Refresh();
    void UpdateProgress();
    void UpdateImageRewards();

    // The level and the points that are shown.
    int currentVip = 1;
    float VipPoint = 0.f;
};

}  // namespace hf
