#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Button;
class PrizeWheel;
class Text;

// The screen of the lucky wheel. The timer keeper sells the spins.
class FormLuckyWheel : public FormBase {
public:
    Ref<PrizeWheel> miniGame;
    Ref<Button> LuckyWheelFreeBtn, LuckyWheelVideoBtn;
    Ref<Text> LucKyWheelFreeTextTime, LuckyWheelVideoTextTime;
    // The badge with the number of free spins left.
    Ref<Object> freeSpinsBadge;
    Ref<Text> freeSpins;
    // The price of a spin, and the mark of the VIP discount.
    Ref<Text> CoinToUseLuckyWheel1;
    Ref<Object> ShowBenefitLuckyWheel;

    // In coins, with the VIP discount.
    static float Price();

    void Open() override;
    void Close() override;
    void OnUpdate() override;
};

}  // namespace hf
