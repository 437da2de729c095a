/*
 * Runs a fight in which twins throw blades in turn until one falls and the other fights on alone.
 * Fire only winds up and advances ChanLe_Boss; HandleEvent_Twin then releases the blade with that
 * number, and comeBack brings it home. The counter's parity ties these steps together: it picks
 * the thrower before Fire and the catcher after it.
 */
#include "bosses/mini/MiniBoss10.h"

#include "core/sound/SoundAndMusicController.h"
#include "engine/draw/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"
#include "session/Done_GameController.h"
#include "session/units/MoveInLine.h"

namespace hf {
namespace {

// Times the row's factor.
constexpr float kBeat = 3.f, kSurvivorBeat = 1.5f, kHopTime = 0.5f, kReturnTime = 0.25f;
constexpr float kWaitBeforeReturn = 1.f;
constexpr int kThrowSound = 21, kWindUpSound = 22, kReturnSound = 23;

void PutAway(Object& blade) {
    // The spin loops forever, so hiding a blade must also end its tweens.
    Tween::KillAllOf(blade);
    blade.SetLocalPosition({}).SetActive(false);
}

}  // namespace

Columns<MiniBoss10Row> MiniBoss10Row::Layout() {
    using Row = MiniBoss10Row;
    return {{"Health_first", &Row::Health_first},
            {"Health_second", &Row::Health_second},
            {"HesoSpeed", &Row::HesoSpeed},
            {"_EggSpeed", &Row::_EggSpeed}};
}

void MiniBoss10::OnDisableBoss() {
    TwinBoss::OnDisableBoss();
    for (const auto& blade : bullet) PutAway(*blade);
}

void MiniBoss10::StepTogether() {
    if (time > kBeat * row.HesoSpeed) {
        Fire(twins[ChanLe_Boss % 2]);
        // Fire has moved the counter on, so the same expression now names the other twin: at 0
        // twin 0 throws, the counter becomes 1 and twin 1 hops.
        HopTwin(twins[ChanLe_Boss % 2], 0.f, kHopTime * row.HesoSpeed);
    }
    if (twins.CheckFirstFall(*done)) time = 0.f;
}

void MiniBoss10::StepSurvivor() {
    if (time > kSurvivorBeat * row.HesoSpeed) {
        Fire(twins.Survivor());
        HopTwin(twins.Survivor(), kLowestHop, kHopTime * row.HesoSpeed);
    }
    twins.CheckSurvivorFall(*done, Twins::kFallHealth);
}

void MiniBoss10::Fire(const Twins::Twin& thrower) {
    time = 0.f;
    Sounds().PlaySound(kWindUpSound);
    thrower.rig->Play("attack", false);
    ChanLe_Boss = (ChanLe_Boss + 1) % int(bullet.size());
}

void MiniBoss10::HandleEvent_Twin(int twin) {
    Sounds().PlaySound(kThrowSound);
    Object& blade = *bullet.at(ChanLe_Boss);
    blade.SetPosition(twins[twin].Body().Position()).SetActive(true);
    // 36000 degrees in 50 seconds make two turns a second.
    Tween::RotateBy(blade, -36000.f, 50.f).Easing(Ease::Linear).Loops(kForever);
    Tween::Move(blade, FighterPosition(), row.HesoSpeed);
    StartRoutine(comeBack(ChanLe_Boss));
}

Routine MiniBoss10::comeBack(int blade) {
    co_await Seconds(kWaitBeforeReturn);
    // Chosen after the wait, as a twin may have fallen meanwhile.
    const Twins::Twin& catcher = twins.BothStand() ? twins[blade % 2] : twins.Survivor();
    Sounds().PlaySound(kReturnSound);
    Tween::Move(*bullet.at(blade), catcher.Body().Position(), kReturnTime * row.HesoSpeed)
        .OnComplete(this, [this, blade] {
            PutAway(*bullet.at(blade));
            // Blade 1 was thrown by twin 0 and caught by twin 1, so (1 + 1) % 2 gives the thrower
            // again. No egg comes if a twin fell during the return.
            if (twins.BothStand()) SinhTrung(twins[(blade + 1) % 2]);
        });
}

void MiniBoss10::SinhTrung(const Twins::Twin& twin) const {
    MoveInLine& egg = moveIn.Spawn(twin.Body().Position(), 0.f, &controller->object);
    egg.renderer->picture = Dan;
    egg.renderer->object.SetRotation(0.f);
    egg.ControlSpeed(0.f, -row._EggSpeed);
    controller->Launch(egg);
}

}  // namespace hf
