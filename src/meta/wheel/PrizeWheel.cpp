/*
 * Turns the disc to a slice that was drawn beforehand, so the animation only shows a result that
 * is already owed. `Spin` draws and starts `TurnTo`, which pays at its end; `Settle` cuts that
 * short and pays without a reveal.
 */
#include "meta/wheel/PrizeWheel.h"

#include "core/sound/SoundAndMusicController.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "meta/wheel/WheelPrizes.h"

namespace hf {
namespace {

constexpr float kSpinSeconds = 3.6f, kRestSeconds = 0.5f;
constexpr float kWholeTurns = 4.f;
// How far a passing peg flicks the pointer, and how fast it falls back, in degrees.
constexpr float kFlick = 22.f, kFallPerStep = 3.f;
constexpr int kTickSound = 83;

}  // namespace

void PrizeWheel::OnCreate() { WheelPrizes::PayOut(); }

void PrizeWheel::Spin() {
    // Pays a prize still owed before `Draw` overwrites the single stored slice.
    Settle();
    const int slice = WheelPrizes::Draw();
    if (!IsLive()) return Settle();
    EnableControls(false);
    turning = StartRoutine(TurnTo(slice));
}

Routine PrizeWheel::TurnTo(int slice) {
    const float sliceAngle = 360.f / float(WheelPrizes::Slices().size());
    const float from = std::fmod(disc->LocalRotation(), 360.f);
    // With 8 slices, slice 2 lies at 90 degrees, less 1800 for the turns: -1710. The random part
    // stays under half a slice, so the disc never stops over a border.
    const float to = sliceAngle * (float(slice) + Random::looks.Range(-0.3f, 0.3f)) - 360.f * (kWholeTurns + 1.f);
    const auto slicesPassed = [&] { return std::lround(disc->LocalRotation() / sliceAngle); };

    // During the rest the clamp holds the disc still, while the pointer falls back.
    for (float age = 0.f; age < kSpinSeconds + kRestSeconds; age += Time::kStep) {
        const long before = slicesPassed();
        disc->SetLocalRotation(from + (to - from) * Eased(Ease::OutCubic, Clamp01(age / kSpinSeconds)));
        // Rounding changes halfway between two slice centres, which is where the pegs are.
        const bool peg = slicesPassed() != before;
        if (peg) Sounds().PlaySound(kTickSound);
        pointer->SetLocalRotation(peg ? kFlick : std::max(0.f, pointer->LocalRotation() - kFallPerStep));
        co_await NextFrame();
    }
    EnableControls(true);
    if (const auto prize = WheelPrizes::PayOut()) {
        Sounds().PlaySound(Sfx::kGift);
        RevealGifts({*prize});
    }
}

void PrizeWheel::Settle() {
    turning.Stop();
    WheelPrizes::PayOut();
    EnableControls(true);
}

void PrizeWheel::EnableControls(bool enabled) const {
    for (const auto& group : controls) {
        if (!group) continue;
        group->interactable = enabled;
        group->alpha = enabled ? 1.f : 0.45f;
    }
}

}  // namespace hf
