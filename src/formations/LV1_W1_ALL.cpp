/*
 * Starts and stops a wave's idle motion. `BeginControll` runs one routine chosen by `newOption`,
 * plus the beams if `Electric` is set, so the public settings must be filled in first. The
 * routines share `timerun` and run until `StopControll` or their own end.
 */
#include "formations/LV1_W1_ALL.h"

#include "engine/tween/Tween.h"
#include "session/Done_GameController.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"

namespace hf {

void LV1_W1_ALL::BeginControll() {
    tyle = Done_GameController::heSoTiLeManHinh;
    EnemyLevel12Controll->ResetPosition();
    switch (newOption) {
        case IdleOption::Sway: StartRoutine(waitbt1()); break;
        case IdleOption::FiveCircles: StartRoutine(BeginMoveFiveGroup()); break;
        case IdleOption::TwoCircles: StartRoutine(MoveCricle()); break;
        case IdleOption::ArrowDives: StartRoutine(SetRunRunArrow3()); break;
        case IdleOption::VDives: StartRoutine(SetRunX()); break;
        default: break;
    }
    if (Electric != 0) StartRoutine(ElectricBegin());
}

void LV1_W1_ALL::StopControll() {
    // Routines go first, as one still running could start a new tween on an anchor after the kill
    // below.
    StopAllRoutines();
    // A hunt or a dive that ran on would carry the next wave's spawning point onto the player.
    for (const auto& anchor : EnemyLevel12Controll->groupenemy) Tween::KillAllOf(*anchor);
    // The sway sets this position directly, without a tween, so killing tweens doesn't undo it.
    EnemyLevel12Controll->Parent_of_group_enemy->SetPosition({});
    EnemyLevel12Controll->ResetPosition();
    newOption = IdleOption::Sway;
}

// The sway: the whole formation swings from side to side, first to the left.
Routine LV1_W1_ALL::waitbt1() {
    // Called for its effect: it replaces a `timerun` of 0, by which the loop divides.
    TimeOr(0.7f);
    co_await Seconds(delay1);
    Object& MainGroup = *EnemyLevel12Controll->Parent_of_group_enemy;
    const float xMainGroup = MainGroup.Position().x;
    // The cosine is 0 at a quarter turn, so the swing starts without a jump, then goes negative,
    // to the left. With a `timerun` of 0.7 a full swing takes about 4.4 seconds.
    for (float phase = kPi / 2.f;; phase += Time::Delta() / timerun) {
        MainGroup.SetPosition({xMainGroup + 0.4f * tyle * std::cos(phase), MainGroup.Position().y});
        co_await NextFrame();
    }
}

// Runs once, for the units that are in the groups at that moment.
Routine LV1_W1_ALL::ElectricBegin() {
    co_await Seconds(delay1 + 2.f);
    for (const auto& group : EnemyLevel12Controll->groupenemy) {
        for (const Object* unit : group->Children()) unit->Get<Done_DestroyByContact>().BeginRayCast();
    }
}

Object& LV1_W1_ALL::GroupAt(int index) const { return *EnemyLevel12Controll->groupenemy.at(std::size_t(index)); }

Vec2 LV1_W1_ALL::PlayerPosition() const { return EnemyLevel12Controll->Player->Position(); }

// The fallback is stored, so it holds for later calls too: after `TimeOr(4.f)` has replaced a 0,
// `TimeOr(2.5f)` returns 4. Routines that read `timerun` directly rely on this.
float LV1_W1_ALL::TimeOr(float fallback) {
    if (timerun == 0.f) timerun = fallback;
    return timerun;
}

}  // namespace hf
