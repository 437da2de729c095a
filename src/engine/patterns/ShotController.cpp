/*
 * Fires shots through two levels of routines. `RunList` goes through the list and starts a `Fire`
 * routine for a shot, then waits only for that shot's after-delay, so that several may run side by
 * side. `Fire` gives out its bullets line by line, and `FireLine` adds the way's offset and any
 * scatter to the line's centre.
 */
#include "engine/patterns/ShotController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/patterns/PatternBullet.h"

namespace hf {
namespace {

// How the bullets of one line lie around its centre.
enum class Layout { Single, Fan, Arms, Ring, Cloud };

Layout LayoutOf(ShotKind kind) {
    using enum ShotKind;
    switch (kind) {
        case NWay:
        case NWayLockOn:
        case SineWaveNWay:
        case WavingNWay:
        case WavingNWayLockOn: return Layout::Fan;
        case MultiSpiral:
        case RandomMultiSpiral: return Layout::Arms;
        case Circle:
        case HoleCircle: return Layout::Ring;
        case RandomSpread: return Layout::Cloud;
        default: return Layout::Single;
    }
}

int BulletsPerLine(const Shot& shot) {
    const Layout layout = LayoutOf(shot.kind);
    if (layout == Layout::Single) return 1;
    return layout == Layout::Fan || layout == Layout::Arms ? shot.wayNum : shot.bulletNum;
}

// The angle of a line's bullet from the line's centre.
float WayOffset(const Shot& shot, int way) {
    const float ways = float(BulletsPerLine(shot));
    switch (LayoutOf(shot.kind)) {
        // Centred on 0: 5 ways at 10 degrees lie at -20, -10, 0, 10 and 20.
        case Layout::Fan: return (float(way) - (ways - 1.f) / 2.f) * shot.betweenAngle;
        case Layout::Arms:
        case Layout::Ring: return float(way) * 360.f / ways;
        default: return 0.f;
    }
}

float Swing(const Shot& shot, float seconds) {
    const bool waves = shot.kind == ShotKind::WavingNWay || shot.kind == ShotKind::WavingNWayLockOn;
    // With an angle of 25 and a period of 1.5, the centre is 25 degrees off after 0.375 seconds.
    return waves ? shot.waveAngle * std::sin(2.f * kPi * seconds / shot.wavePeriod) : 0.f;
}

}  // namespace

void ShotController::StartShotRoutine() {
    if (!running && !shots.empty()) running = StartRoutine(RunList());
}

Routine ShotController::RunList() {
    do {
        bool waited = false;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            // Taken before the signal, whose listeners may change the list.
            const float afterDelay = shots[i].afterDelay;
            StartRoutine(Fire(shots[i]));
            shotStarted.Emit(int(i));
            if (afterDelay <= 0.f) continue;
            waited = true;
            co_await Seconds(afterDelay);
        }
        // A looping list needs a wait in a pass, or it would spin here for ever.
        if (loop && !waited) co_await Seconds(0.f);
    } while (loop);
}

// The shot is a copy, because the list may change while this routine waits.
Routine ShotController::Fire(Shot shot) {
    const int perLine = BulletsPerLine(shot);
    // With no bullets to a line, `left` would never fall and the loop would not end.
    if (perLine <= 0 || shot.bulletNum <= 0) co_return;
    if (shot.sound) shot.sound->Play();

    const float start = StartAngle(shot);
    float elapsed = 0.f;
    for (int line = 0, left = shot.bulletNum;; ++line) {
        // The last line may be short: 12 bullets in 5 ways make lines of 5, 5 and 2, and those 2
        // take the first places of the full fan.
        FireLine(shot, start + shot.shiftAngle * float(line) + Swing(shot, elapsed), std::min(left, perLine));
        left -= perLine;
        if (left <= 0) co_return;
        const float delay =
            shot.HasRandomSpeed() ? Random::Range(shot.randomDelayMin, shot.randomDelayMax) : shot.lineDelay;
        elapsed += delay;
        if (delay > 0.f) co_await Seconds(delay);
    }
}

void ShotController::FireLine(const Shot& shot, float centre, int count) {
    for (int way = 0; way < count; ++way) {
        float offset = WayOffset(shot, way);
        // 36 bullets stand 10 degrees apart, so a hole of 30 drops those at 0, 10 and 350. Dropped
        // bullets still count as fired.
        if (shot.kind == ShotKind::HoleCircle && std::abs(AngleBetween(0.f, offset)) <= shot.holeSize / 2.f) continue;
        float speed = shot.bulletSpeed;
        if (shot.HasRandomSpeed()) {
            offset += Random::Range(-0.5f, 0.5f) * shot.randomRangeSize;
            speed = Random::Range(shot.randomSpeedMin, shot.randomSpeedMax);
        }
        bullet.Spawn(Muzzle(shot)).Launch(shot, centre + offset, speed, aimPoint);
    }
}

float ShotController::StartAngle(const Shot& shot) const {
    if (!shot.LocksOn()) return shot.angle;
    if (shot.target) return ShotAngle(Muzzle(shot), shot.target->Position());
    return aimPoint ? ShotAngle(Muzzle(shot), aimPoint()) : shot.angle;
}

}  // namespace hf
