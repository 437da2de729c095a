#include "session/units/FindAndFly2.h"

#include "engine/base/Random.h"
#include "session/fighter/PlayerTranformPosition.h"

namespace hf {
namespace {

// How far an endless diver strays from the fighter, and a riser from the middle; and how high that rises.
constexpr float kScatter = 2.f, kRiseHeight = 2.1f;

Vec2 FighterPosition() { return PlayerTranformPosition::Current->PlayerPositon(); }

}  // namespace

void FindAndFly2::SetUp(const DiveSettings& dive) {
    settings = dive;
    if (dive.typeMove < DiveKind::kEndless || dive.typeMove > DiveKind::kRising) return;
    isfindEndless = dive.typeMove == DiveKind::kEndless;
    isup = dive.typeMove == DiveKind::kRising;
}

void FindAndFly2::Provoke() {
    if (settings.typeMove == DiveKind::kEndless || settings.typeMove == DiveKind::kWhenHit) bienSoan = true;
}

void FindAndFly2::RunIMethorInGame() {
    Stop();
    bienSoan = false;
    hunt = StartRoutine(Hunt());
}

void FindAndFly2::Stop() {
    hunt.Stop();
    flight.Kill();
}

Routine FindAndFly2::Hunt() {
    co_await NextFrame();
    co_await Seconds(settings.timeBegin);
    while (true) {
        if (isfindEndless) {
            co_await DiveNearFighter();
        } else if (bienSoan) {
            co_await DiveAndReturn();
        }
        co_await NextFrame();
    }
}

Routine FindAndFly2::DiveNearFighter() {
    const Vec2 miss{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
    co_await Seconds(Random::Range(0.f, 1.f));
    co_await Fly(Tween::Move(object, FighterPosition() + miss, settings.timespace));
}

Routine FindAndFly2::DiveAndReturn() {
    bienSoan = false;
    co_await Seconds(settings.wait_for_fly);
    const Vec2 place = object.LocalPosition();
    if (isup) {
        const Vec2 top{Random::Range(-kScatter, kScatter), kRiseHeight};
        co_await Fly(Tween::Move(object, top, settings.timespace * 0.5f));
    }
    co_await Fly(Tween::Move(object, FighterPosition(), settings.timespace));
    co_await Fly(Tween::MoveLocal(object, place, settings.timespace));
}

Routine FindAndFly2::Fly(Tween leg) {
    flight = leg.Easing(Ease::Linear);
    co_await flight.Finished();
}

}  // namespace hf
