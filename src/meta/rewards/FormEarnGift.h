#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/screens/FormBase.h"

namespace hf {

class EffectEarnGiftStep2;
class Image;
class Text;

// The reward reveal. It shows what has been granted, and grants nothing itself.
class FormEarnGift : public FormBase {
public:
    struct Slot {
        Ref<Object> root;
        Ref<Image> picture;
        Ref<Text> amount;
    };
    std::array<Slot, 6> slots;
    // All of the slots, and their second row.
    Ref<Object> CumAnhHieuUng, GroupImage1;
    Ref<Object> ButTonOk;
    // Sparkles while the pictures fly.
    Ref<Object> MagicChargeOrbs;
    Ref<EffectEarnGiftStep2> effectEarnGiftStep2;
    // The reveal is that of a pack, which may have earned a VIP level.
    bool isBuyIAP = false;

    void OnCreate() override;
    void Open() override;
    // Shows one to six reward keys with their amounts; an amount of 0 is an unlock. A second reveal overwrites the
    // first.
    void HieuUngNhanTien(const std::vector<std::string>& arrTypeGift, const std::vector<int>& arrAmount);
    // Sends the pictures flying, and closes when they have landed.
    void ClickOK();

private:
    // Draws the slots' pictures together, and hides them.
    void TatAnh();
    void End();
    void IntroduceVip();
};

}  // namespace hf
