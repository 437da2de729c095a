/*
 * Shows the price of a spin and the free spins left, and switches on the shared state that belongs
 * to the open screen. `Open` sets flags on the timer keeper and the currency bar, and `Close` must
 * clear both. The price text is set only in `Open`, while the spin count is read again at each
 * update.
 */
#include "meta/wheel/FormLuckyWheel.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/util/Numbers.h"
#include "engine/ui/Text.h"
#include "meta/home/FormMenuHome.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/vip/Control_VipSystem.h"
#include "meta/vip/VipStatic.h"
#include "services/remote/RemoteSetting.h"

namespace hf {
// With a price of 200 and a factor of 0.8, a spin costs 160.
float FormLuckyWheel::Price() {
    return float(RemoteSetting::current->CoinToUseLuckyWheel) * VipStatic::BenefitFloat(VipBenefit::kWheelPrice);
}

void FormLuckyWheel::Open() {
    CoinToUseLuckyWheel1->text = DecimalText(Price());
    // A factor of exactly 1 is the default of a level without this benefit.
    ShowBenefitLuckyWheel->SetActive(VipStatic::BenefitFloat(VipBenefit::kWheelPrice) != 1.f);
    Sounds().PlaySound(Sfx::kClick);
    FormBase::Open();
    Timers().CheckFreeLuckyWheel();
    Timers().isSetLucKyWheelFreeTextTime = true;
    ManagerUIHome::current->control_Vipsystem->UpdateLuckyFreeOnVip();
    CurrencyBar()->isOpen = true;
}

void FormLuckyWheel::Close() {
    FormBase::Close();
    Timers().isSetLucKyWheelFreeTextTime = false;
    CurrencyBar()->isOpen = false;
}

void FormLuckyWheel::OnUpdate() {
    const int spins = ClassPlayerPreft::CurrentSpin.Get();
    freeSpinsBadge->SetActive(spins > 0);
    freeSpins->text = std::to_string(spins);
}

}  // namespace hf
