/*
 * Flies one bullet by the settings given to Launch: each update ages, accelerates and turns it,
 * steers it if homing, moves it, and releases it to the pool once spent.
 */
#include "engine/patterns/PatternBullet.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Template.h"

namespace hf {
namespace {

// Emitters may stand a little outside the screen, and curved bullets may come back into it.
constexpr float kMargin = 1.5f;
// Ends bullets that circle or stand still.
constexpr float kLongestLife = 15.f;

}  // namespace

void PatternBullet::OnCreate() {
    // Kept before any launch replaces it, so that a shot without a picture shows this one and not
    // the previous shot's.
    if (sprite) ownPicture = sprite->picture;
}

void PatternBullet::Launch(const Shot& settings, float startAngle, float startSpeed, std::function<Vec2()> aimPoint) {
    shot = settings;
    fallbackTarget = std::move(aimPoint);
    angle = startAngle;
    speed = startSpeed;
    age = 0.f;
    if (sprite) sprite->picture = shot.picture ? shot.picture : ownPicture;
    object.SetRotation(angle);
}

void PatternBullet::Release() {
    if (Pool::IsSpawned(object)) Pool::Recycle(object);
}

void PatternBullet::OnUpdate() {
    const float delta = Time::Delta();
    age += delta;
    speed += shot.accelerationSpeed * delta;
    angle += shot.accelerationTurn * delta;
    if (shot.kind == ShotKind::Homing && age <= shot.homingTime) Steer();

    // A cosine on the heading keeps the snake centred on its way.
    const bool snakes = shot.kind == ShotKind::SineWaveNWay;
    // The wave is added to the heading only, never to angle. With a waveAngle of 30 it swings from
    // 30 through 0 to -30 in half a period.
    const float heading = snakes ? angle + shot.waveAngle * std::cos(2.f * kPi * age / shot.wavePeriod) : angle;
    object.SetRotation(heading);
    object.Translate(Direction(heading + 90.f) * (speed * delta));
    // Comes last, as the object may be back in the pool afterwards.
    if (IsSpent()) Release();
}

void PatternBullet::Steer() {
    if (!shot.target && !fallbackTarget) return;
    const Vec2 goal = shot.target ? shot.target->Position() : fallbackTarget();
    // The most it may turn in this frame: at 90 a second and a delta of 0.02, 1.8. The absolute
    // value keeps the clamp's bounds in order.
    const float most = std::abs(shot.homingAngleSpeed) * Time::Delta();
    angle += std::clamp(AngleBetween(angle, ShotAngle(object.Position(), goal)), -most, most);
}

bool PatternBullet::IsSpent() const {
    const Vec2 limit = Screen::HalfField() + kMargin;
    const bool outside = !Rect{-limit, limit}.Contains(object.Position());
    // The longest life also caps autoReleaseTime: a setting of 20 still ends at 15.
    return outside || age >= kLongestLife || (shot.useAutoRelease && age >= shot.autoReleaseTime);
}

}  // namespace hf
