/*
 * Moves a thing by a straight step in each frame, or by a step towards the fighter once that is
 * near enough. `ControlSpeed` has to come first, as it sets the speed and the lifetime and may arm
 * the slow motion, which `Step` then applies while pulling. `RunIMethorInGame` permits one `Stop`
 * to return the thing to its pool; without it, `Stop` only disarms the slow motion.
 */
#include "session/units/MoveInLine.h"

#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "core/util/ActionHelper.h"
#include "engine/base/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Template.h"
#include "session/fighter/PlayerTranformPosition.h"
#include "session/units/DestroyAfterTime.h"

namespace hf {
namespace {

constexpr Vec2 kSpeedFactors{1.25f, 1.15f};
// A thing that hardly falls would never leave the screen.
constexpr float kLeastFall = 0.5f, kDefaultFall = -3.26f;
constexpr float kFieldHeight = 11.f;

constexpr float kPullSpeed = 5.f, kPullReach = 4.f, kCertainPullReach = 6.f;
constexpr float kSlowMotion = 0.1f, kSlowMotionDelay = 2.f;

bool IsTeachingPickUps() {
    return ClassPlayerPreft::LevelName.Get() == 0 && ClassPlayerPreft::kFighterOwned[1].Get() == 0 &&
           !kStartTaught.Exists() && (StoredInt{"SpawPtutorial"}.Get() == 0 || StoredInt{"SpawBtutorial"}.Get() == 0);
}

}  // namespace

void MoveInLine::OnCreate() {
    if (!renderer && object.ChildCount() > 0) renderer = object.Child(0).Find<Sprite>();
    if (!afterTime) afterTime = object.Find<DestroyAfterTime>();
}

void MoveInLine::ControlSpeed(float spx, float spy) {
    speedx = spx;
    speedy = spy;
    if (afterTime) {
        if (std::abs(speedy) < kLeastFall) speedy = kDefaultFall;
        // A fall of 4 gives 2.75 s. `Step` moves 1.15 times as fast, so about 12.7 units are
        // covered, more than the field's height. The check above also keeps zero out of the
        // division.
        afterTime->SetTime(kFieldHeight / std::abs(speedy));
    }
    if (isCertaintyMoveToPlayer || IsTeachingPickUps())
        StartRoutine(ActionHelper::StartAction([this] { isTimeScaleByTutorial = true; }, kSlowMotionDelay));
}

void MoveInLine::Stop() {
    // What has been collected or has run out is back in its pool already.
    if (isCanbeStop && Pool::IsSpawned(object)) Pool::Recycle(object);
    isCanbeStop = false;
    isTimeScaleByTutorial = false;
}

void MoveInLine::OnUpdate() {
    // The slow motion must not end a pause.
    if (Time::scale == 0.f) return;
    Step(isMoveToPlayer ? kPullReach : 0.f);
    // A second step in the same frame: beyond 6 units the thing goes straight on twice, and within
    // them the pull comes on top of the first step.
    if (isCertaintyMoveToPlayer) Step(kCertainPullReach);
}

void MoveInLine::Step(float reach) {
    if (reach > 0.f) {
        const Vec2 fighter = FighterPosition();
        if (glm::distance(object.Position(), fighter) <= reach) {
            if (isTimeScaleByTutorial) Time::scale = kSlowMotion;
            object.SetPosition(MoveTowards(object.Position(), fighter, kPullSpeed * Time::Delta()));
            return;
        }
    }
    object.SetLocalPosition(object.LocalPosition() + Vec2{speedx, speedy} * kSpeedFactors * Time::Delta());
}

}  // namespace hf
