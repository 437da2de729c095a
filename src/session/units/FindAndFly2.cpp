#include "session/units/FindAndFly2.h"

#include "engine/base/Random.h"
#include "session/fighter/PlayerTranformPosition.h"

namespace hf {
namespace {

// How far an endless diver strays from the fighter, and a riser from the middle; and how high that rises.
constexpr float kScatter = 2.f, kRiseHeight = 2.1f;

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
    const Vec2 target = FighterPosition() + miss;
    co_await FlyTo(target, settings.timespace).Finished();
}

Routine FindAndFly2::DiveAndReturn() {
    bienSoan = false;
    co_await Seconds(settings.wait_for_fly);
    place = flownTo = object.LocalPosition();
    if (isup) {
        const Vec2 top{Random::Range(-kScatter, kScatter), kRiseHeight};
        co_await FlyTo(top, settings.timespace * 0.5f).Finished();
    }
    co_await FlyTo(FighterPosition(), settings.timespace).Finished();
    co_await FlyBack().Finished();
}

Tween FindAndFly2::FlyTo(Vec2 target, float seconds) {
    const Vec2 from = object.Position();
    return Fly(seconds, [this, from, target](float share) { object.SetPosition(glm::mix(from, target, share)); });
}

Tween FindAndFly2::FlyBack() {
    const Vec2 from = object.LocalPosition();
    return Fly(settings.timespace,
               [this, from](float share) { object.SetLocalPosition(glm::mix(from, place, share)); });
}

// A hen may be provoked on her way in. Her entry goes on under the dive, and wherever it puts her becomes the place to
// return to: she would otherwise stay for good where the dive began, which may be out of the guns' reach.
Tween FindAndFly2::Fly(float seconds, std::function<void(float share)> move) {
    const auto write = [this, move = std::move(move)](float share) {
        // By axis, since some entries move only one.
        const Vec2 now = object.LocalPosition();
        if (now.x != flownTo.x) place.x = now.x;
        if (now.y != flownTo.y) place.y = now.y;
        move(share);
        flownTo = object.LocalPosition();
    };
    return flight = Tween::Value(object, 0.f, 1.f, seconds, write).Easing(Ease::Linear);
}

}  // namespace hf
