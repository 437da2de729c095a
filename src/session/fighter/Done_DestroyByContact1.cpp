/*
 * Handles what the player's ship picks up and the shield that protects it. CheckVaCham sorts a
 * touched object by its tag and passes the gain to the controller. vodich and Settime both raise
 * the shield through RaiseShield, which starts two clocks: a countdown in OnUpdate that sets off
 * the blinking, and a delayed call that ends the shield.
 */
#include "session/fighter/Done_DestroyByContact1.h"

#include <algorithm>

#include "core/screens/ManagerUIIngame.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/contacts/Collider.h"
#include "engine/scene/Template.h"
#include "meta/vip/VipStatic.h"
#include "session/Done_GameController.h"
#include "session/Tags.h"
#include "session/drops/AddForce.h"
#include "session/drops/PresentKind.h"
#include "session/fighter/ShieldController.h"
#include "session/hud/ShowEffectVipInGame.h"
#include "session/hud/UIGameplayManager.h"

namespace hf {
namespace {

constexpr float kSpawnShieldSeconds = 5.f, kBoosterShieldSeconds = 20.f;
constexpr float kWarningSeconds = 2.f, kBlinkSeconds = 0.1f;
constexpr int kBlinks = 10;
constexpr int kVipShieldEffect = 0, kLastVipWithoutShieldEffect = 5;
constexpr int kDrumstickSound = 84;

}  // namespace

void Done_DestroyByContact1::CheckVaCham(Collider& other) const {
    Object& touched = other.object;
    if (touched.tag == Tag::kCoinItem) {
        // The value is read before the recycling, after which the object may be handed out again.
        const int coins = touched.Get<AddForce>().sotien;
        Pool::Recycle(touched);
        controller->AddCoinBonus(coins);
        Sounds().PlaySound(coins == 2 ? Sfx::kCoin : kDrumstickSound);
        return;
    }

    // The order of the tags is that of the kinds: index 7 is power, 8 a bullet level, and lower
    // ones are fighters. An unlisted tag yields the list's length, which has to equal kCount for
    // the next test to reject it.
    const auto kind = int(std::ranges::find(Tag::kPresents, touched.tag) - Tag::kPresents.begin());
    // While the game is not running a present stays where it is, whereas the coins above count
    // regardless.
    if (kind == PresentKind::kCount || !controller->Game_state) return;
    Pool::Recycle(touched);
    if (kind == PresentKind::kBulletLevel) {
        controller->Addition_Bullet(1);
    } else if (kind == PresentKind::kPower) {
        controller->Turn_On_StatePow();
    } else {
        controller->Translate_Type_Player(kind);
    }
}

void Done_DestroyByContact1::vodich() { RaiseShield(kSpawnShieldSeconds); }

void Done_DestroyByContact1::Settime() {
    if (!object.IsActive()) return;
    // A benefit of 5 makes the shield last 25 seconds.
    RaiseShield(kBoosterShieldSeconds + float(VipStatic::BenefitInt(VipBenefit::kShieldSeconds)));
    const ManagerUIIngame& screens = *ManagerUIIngame::current;
    if (ClassPlayerPreft::currentVip.Get() > kLastVipWithoutShieldEffect) {
        screens.effectShow->ShowEffectVip(kVipShieldEffect);
    }
    screens.uiGameplayManager->newKhien->SetActive(false);
}

void Done_DestroyByContact1::DefaultImmotal() {
    ishied = false;
    countDownShield = 0.f;
    // The blinking may have left this part hidden, so it is shown again for the next shield;
    // switching off the controller's object below is what takes the shield away.
    Shield20s->SetActive(true);
    shieldController->object.SetActive(false);
}

void Done_DestroyByContact1::OnUpdate() {
    if (countDownShield <= 0.f) return;
    countDownShield -= Time::Delta();
    // Clearing the flag here starts the blinking once per shield, although the condition on the
    // time holds for many frames.
    if (countDownShield < kWarningSeconds && std::exchange(ishied, false)) StartRoutine(Blink());
}

void Done_DestroyByContact1::RaiseShield(float seconds) {
    // Without this, the end set for an earlier shield would cut the new one short: a 5-second
    // shield renewed after 3 seconds would drop 2 seconds later.
    CancelInvoke("bat");
    // The old shield may be blinking, and would announce an end that is not coming.
    StopAllRoutines();
    shieldController->Open();
    // The body stays out of contacts until DropShield switches its collider on again.
    bodyCollider->SetEnabled(false);
    Shield20s->SetActive(true);
    countDownShield = seconds;
    ishied = true;
    Invoke("bat", seconds, [this] { DropShield(); });
}

void Done_DestroyByContact1::DropShield() {
    bodyCollider->SetEnabled(true);
    DefaultImmotal();
}

Routine Done_DestroyByContact1::Blink() {
    // Ten rounds of two 0.1-second halves fill the 2 seconds of warning, so a change to one of
    // these constants calls for a matching change in the others.
    for (int i = 0; i < kBlinks; ++i) {
        Shield20s->SetActive(false);
        co_await Seconds(kBlinkSeconds);
        Shield20s->SetActive(true);
        co_await Seconds(kBlinkSeconds);
    }
}

}  // namespace hf
