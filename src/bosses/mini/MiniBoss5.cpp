/*
 * One endless routine runs the fight: it whirls the ring, gathers the blades, makes one of two
 * attacks, spreads the blades again and starts over. The tweens run beside the routine, which
 * doesn't wait for them but for fixed times, so a changed duration or delay needs its wait changed
 * too. The sweep stands from the gathering until the blades are spread.
 */
#include "bosses/mini/MiniBoss5.h"

#include <spdlog/spdlog.h>

#include "bosses/BossLook.h"
#include "bosses/mini/Moves.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

constexpr int kGatherSound = 35, kSpreadSound = 36, kThrowSound = 37, kDropSound = 38, kReturnSound = 39,
              kWhirlSound = 40;
constexpr float kIdleTime = 9.02f, kRowFall = 8.f;
constexpr int kMiddleBlade = 2;

}  // namespace

void MiniBoss5::OnSetUpBoss() {
    ChooseRow();
    SetHealth(row.Health_first);
    ring.Spin();
    StartRoutine(Fight());
}

Routine MiniBoss5::Fight() {
    // `Chanle` counts the attacks.
    for (int Chanle = 0;; ++Chanle) {
        const bool throws = Chanle % 2 == 0;
        Idle_Default();
        co_await Seconds(kIdleTime);

        PauseSweep();
        if (throws) spdlog::debug("BanTia");
        Sounds().PlaySound(kGatherSound);
        // Starts at 1, as blade 0 gets no path, neither here nor in the spreading.
        for (int j = 1; j < ring.Size(); ++j) ring.Follow(j, SawRing::Way4(j, ring.Circle4), 1.f);
        co_await Seconds(2.f);

        if (throws) {
            co_await Bantia();
        } else {
            co_await Bantia2();
        }

        Sounds().PlaySound(throws ? kSpreadSound : kGatherSound);
        for (int j = 1; j < ring.Size(); ++j) ring.Follow(j, SawRing::Way3(j, ring.Circle4), 1.f);
        co_await Seconds(1.f);
        ResumeSweep();
    }
}

void MiniBoss5::Idle_Default() {
    ring.LayOut();
    for (int Sort = 0; Sort < ring.Size(); ++Sort) {
        ring.Follow(Sort, SawRing::X2Way2(Sort, ring.Circle4), 3.f, true)
            .Easing(Ease::InQuad)
            .Delay(2.01f)
            .OnStart(this, [] { Sounds().PlaySound(kWhirlSound); });
    }
}

Vec2 MiniBoss5::GatheringPoint() const { return AllBullet->LocalPosition() - Vec2{0.f, 2.f}; }

Routine MiniBoss5::Bantia() {
    for (const Ref<Object>& blade : ring.bullet) {
        Sounds().PlaySound(kThrowSound);
        look->Attack();
        // The fighter's position is read anew for each blade, so a moving fighter draws the throws
        // apart. Each blade leaves halfway through the flight before it: with Heso at 1 they start
        // at 0, 0.5, 1, 1.5 and 2 seconds, and the last lands at 3, half a second before the
        // recall.
        Tween::Move(*blade, FighterPosition(), row.Heso);
        co_await Seconds(row.Heso * 0.5f);
    }
    co_await Seconds(1.f);
    for (const Ref<Object>& blade : ring.bullet) {
        Sounds().PlaySound(kThrowSound);
        Tween::MoveLocal(*blade, GatheringPoint(), row.Heso);
        co_await Seconds(row.Heso * 0.5f);
    }
    co_await Seconds(1.f);
}

Routine MiniBoss5::Bantia2() {
    const auto placeInRow = [this](int i, float fall) {
        // Blade 0 goes 2 units to the right of the gathering point and blade 4 goes 2 to the left.
        return GatheringPoint() + Vec2{float(kMiddleBlade - i), -fall};
    };
    Sounds().PlaySound(kThrowSound);
    for (int i = 0; i < ring.Size(); ++i) Tween::MoveLocal(*ring.bullet[i], placeInRow(i, 0.f), row.Heso);
    co_await Seconds(row.Heso);

    Sounds().PlaySound(kDropSound);
    look->Attack();
    for (int i = 0; i < ring.Size(); ++i)
        Tween::MoveLocal(*ring.bullet[i], placeInRow(i, kRowFall), 1.f).Delay(float(std::abs(i - kMiddleBlade)) * 0.1f);
    // The outermost blades start 0.2 seconds late and fall for 1, which makes up this wait.
    co_await Seconds(1.2f);

    Sounds().PlaySound(kReturnSound);
    for (const Ref<Object>& blade : ring.bullet) Tween::MoveLocal(*blade, GatheringPoint(), 1.f);
    co_await Seconds(1.f);
}

}  // namespace hf
