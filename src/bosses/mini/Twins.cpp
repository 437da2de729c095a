/*
 * Keeps count of a boss's two bodies and ends the boss when both have fallen. `Reset` and
 * `SetHealth` prepare a fight; `CheckFirstFall` serves while both stand, and `CheckSurvivorFall`
 * after that.
 */
#include "bosses/mini/Twins.h"

#include "bosses/mini/Moves.h"
#include "engine/base/Random.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"
#include "session/Done_GameController.h"
#include "session/SessionSounds.h"
#include "session/effects/ReciclePartical.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {
namespace {

constexpr float kHighestHop = 3.5f, kFallEffectScale = 0.5f;
constexpr int kFallSound = Sfx::kFighterDown;

}  // namespace

Object& Twins::Twin::Body() const { return unit->object; }

void Twins::OnFireEvent(Component& owner, const std::function<void(int twin)>& fire) const {
    for (int twin = 0; twin < std::ssize(TwentBoss); ++twin) {
        Rig& rig = *(*this)[twin].rig;
        rig.events.Connect(owner, [&rig, fire, twin](const std::string& event) {
            if (event != "fire") return;
            // `fire` runs first, so an animation that it starts on this rig gives way to "idle".
            fire(twin);
            rig.Play("idle", true);
        });
    }
}

void Twins::Reset() {
    // `BossType2` may stay stale here, as it counts only once a twin has fallen.
    CountBoss = 2;
    for (const Twin& twin : TwentBoss) {
        twin.unit->SetToMyColider(false);
        twin.unit->ShowHealthBar(false);
        twin.Body().SetActive(true);
    }
}

void Twins::SetHealth(float first, float second) const {
    TwentBoss[0].unit->SetHealthToBoss(first);
    TwentBoss[1].unit->SetHealthToBoss(second);
}

void Twins::Remove(const Twin& twin) {
    --CountBoss;
    // Back at the threshold, the fallen twin is passed over by a later `CheckFirstFall`.
    twin.unit->currentHealth = kFallHealth;
    twin.Body().SetActive(false);
}

bool Twins::CheckFirstFall(Done_DestroyByContact& boss) {
    for (int index = 0; index < std::ssize(TwentBoss); ++index) {
        const Twin& twin = (*this)[index];
        // Exactly 100 still stands.
        if (twin.unit->currentHealth >= kFallHealth) continue;
        Remove(twin);
        ShowEffect(partical, twin.Body().Position(), kFallEffectScale);
        Sounds().PlaySound(kFallSound);
        BossType2 = 1 - index;
        // `BossType2` must be set by now, since this call looks up the survivor. With 80 and 50
        // hit points, twin 0 falls with the effect, then twin 1 falls here and the boss breaks at
        // its place.
        CheckSurvivorFall(boss, kFallHealth);
        return true;
    }
    return false;
}

void Twins::CheckSurvivorFall(Done_DestroyByContact& boss, float threshold) {
    const Twin& last = Survivor();
    if (last.unit->currentHealth >= threshold) return;
    Remove(last);
    BreakBossAt(boss, last.Body());
}

void HopTwin(const Twins::Twin& twin, float lowest, float seconds) {
    const float ratio = Done_GameController::heSoTiLeManHinh;
    // The whole-number range leaves out its upper end, so the columns are -2, -1, 0 and 1 times
    // the ratio.
    const Vec2 place{ratio * float(Random::Range(-2, 2)), Random::Range(lowest, kHighestHop) / ratio};
    Tween::Move(twin.Body(), place, seconds);
}

}  // namespace hf
