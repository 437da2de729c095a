/*
 * Defines what each kind of tween reads and writes. Every kind hands `Start` a function that
 * captures the starting state when the delay ends and returns the writer called with each eased
 * share. Kinds with two plain ends go through `Between` and `Mix`; paths, jumps, turns by an angle
 * and shakes build their own writer. The writers hold `target` by reference and depend on
 * `TweenState` to stop once it is gone.
 */
#include "engine/base/Random.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace hf {
namespace {

// Lands exactly on `to`, and goes past the ends for eases that overshoot.
template <class T>
T Mix(T from, T to, float share) {
    // Adding the difference back could miss `to` by a rounding error. From 2 to 4, a share of 1.1
    // gives 4.2.
    return share == 1.f ? to : from + (to - from) * share;
}

Path PathFrom(Vec2 start, std::vector<Vec2> points, PathShape shape, bool closed) {
    // Skips the start when the first point already lies there, which would only add a segment of
    // almost no length.
    if (points.empty() || glm::distance(points.front(), start) > 1e-4f) points.insert(points.begin(), start);
    return {std::move(points), shape, closed};
}

}  // namespace

template <class T, class Getter, class Setter>
Tween Tween::Between(Entity& target, T to, float duration, Getter get, Setter set) {
    // `get` runs in the outer function, after the delay, while `to` and the accessors are copied
    // now. Accessors passed in may capture `target` by reference, but no other parameter, as they
    // outlive the call that made them.
    return Start(target, duration,
                 [=] { return [set, to, from = T(get())](float share) { set(Mix(from, to, share)); }; });
}

Tween Tween::Move(Object& target, Vec2 to, float duration) {
    return Between(
        target, to, duration, [&] { return target.Position(); }, [&](Vec2 p) { target.SetPosition(p); });
}

Tween Tween::MoveX(Object& target, float to, float duration) {
    // Reads y afresh at each write, so that a `MoveY` on the same object can run alongside.
    const auto set = [&](float x) { target.SetPosition({x, target.Position().y}); };
    return Between(
        target, to, duration, [&] { return target.Position().x; }, set);
}

Tween Tween::MoveY(Object& target, float to, float duration) {
    const auto set = [&](float y) { target.SetPosition({target.Position().x, y}); };
    return Between(
        target, to, duration, [&] { return target.Position().y; }, set);
}

Tween Tween::MoveLocal(Object& target, Vec2 to, float duration) {
    const auto set = [&](Vec2 p) { target.SetLocalPosition(p); };
    return Between(
        target, to, duration, [&] { return target.LocalPosition(); }, set);
}

Tween Tween::MoveLocalX(Object& target, float to, float duration) {
    const auto set = [&](float x) { target.SetLocalPosition({x, target.LocalPosition().y}); };
    return Between(
        target, to, duration, [&] { return target.LocalPosition().x; }, set);
}

Tween Tween::MoveLocalY(Object& target, float to, float duration) {
    const auto set = [&](float y) { target.SetLocalPosition({target.LocalPosition().x, y}); };
    return Between(
        target, to, duration, [&] { return target.LocalPosition().y; }, set);
}

Tween Tween::Follow(Object& target, std::vector<Vec2> points, float duration, PathShape shape, bool closed) {
    // The path is built when the delay ends, from wherever the target is then. `Path::At` clamps
    // the share, so an ease that overshoots waits at the end of the path instead of passing it.
    return Start(target, duration, [=, &target, points = std::move(points)] {
        return [&target, path = PathFrom(target.Position(), points, shape, closed)](float share) {
            target.SetPosition(path.At(share));
        };
    });
}

Tween Tween::FollowLocal(Object& target, std::vector<Vec2> points, float duration, PathShape shape, bool closed) {
    return Start(target, duration, [=, &target, points = std::move(points)] {
        return [&target, path = PathFrom(target.LocalPosition(), points, shape, closed)](float share) {
            target.SetLocalPosition(path.At(share));
        };
    });
}

Tween Tween::Jump(Object& target, Vec2 to, float height, int jumps, float duration) {
    const auto begin = [=, &target] {
        return [=, &target, from = target.Position()](float share) {
            // Each hop is a parabola that peaks halfway. With two jumps, share 0.25 gives arc 0.5
            // and the full height, and share 0.5 gives arc 0, back on the straight line.
            const float arc = glm::fract(share * float(jumps));
            target.SetPosition(Mix(from, to, share) + Vec2{0.f, height * 4.f * arc * (1.f - arc)});
        };
    };
    // The default ease would make the first hops quicker than the last; a later `Easing` call
    // still replaces this one.
    return Start(target, duration, begin).Easing(Ease::Linear);
}

Tween Tween::Scale(Object& target, Vec2 to, float duration) {
    return Between(
        target, to, duration, [&] { return target.Scale(); }, [&](Vec2 scale) { target.SetScale(scale); });
}

Tween Tween::RotateTo(Object& target, float degrees, float duration) {
    // Shifts the start by whole turns instead of changing the end: from 350 to 10 degrees the
    // difference is 20, so the angle runs from -10 to 10.
    const auto nearestStart = [&target, degrees] { return degrees - AngleBetween(target.Rotation(), degrees); };
    return Between(target, degrees, duration, nearestStart, [&](float angle) { target.SetRotation(angle); });
}

Tween Tween::RotateBy(Object& target, float degrees, float duration) {
    return Start(target, duration, [&target, degrees] {
        return [&target, degrees, from = target.LocalRotation()](float share) {
            // Adds to the starting angle without wrapping, so 720 degrees makes two full turns.
            target.SetLocalRotation(from + degrees * share);
        };
    });
}

Tween Tween::Shake(Object& target, float duration, float strength, int vibrato, float randomness) {
    const auto begin = [=, &target] {
        // At least two, because the last jolt has no strength left and a single one would not move
        // the target at all.
        const int jolts = std::max(2, int(float(vibrato) * duration));
        std::vector<Vec2> points{target.LocalPosition()};
        float angle = Random::Range(0.f, 360.f);
        for (int i = 1; i <= jolts; ++i) {
            angle += 180.f + Random::Range(-randomness, randomness);
            // Measured from the start point, not from the previous jolt. With five jolts the
            // offsets are 0.8, 0.6, 0.4, 0.2 and 0 times the strength, so the last point is the
            // start itself.
            points.push_back(points.front() + Direction(angle) * strength * (1.f - float(i) / float(jolts)));
        }
        return [&target, points, jolts](float share) {
            const float place = Clamp01(share) * float(jolts);
            // At share 0.5 of five jolts the place is 2.5, halfway from point 2 to point 3. At
            // share 1 the limit keeps `jolt + 1` inside the list.
            const auto jolt = std::size_t(std::min(int(place), jolts - 1));
            target.SetLocalPosition(Mix(points[jolt], points[jolt + 1], place - float(jolt)));
        };
    };
    return Start(target, duration, begin).Easing(Ease::Linear);
}

Tween Tween::Tint(Drawable& target, Color to, float duration) {
    return Between(
        target, to, duration, [&] { return target.color; }, [&](Color color) { target.color = color; });
}

Tween Tween::Value(Entity& target, float from, float to, float duration, std::function<void(float)> write) {
    // The getter ignores the target and returns the given number, so the target only sets how long
    // the tween may live.
    return Between(
        target, to, duration, [from] { return from; }, std::move(write));
}

Tween Tween::After(Entity& target, float delay, std::function<void()> action) {
    // Having no duration, it completes on its first step past the delay, and the action runs as
    // `onComplete`. Even a delay of 0 never runs it inside this call. The target also owns the
    // callback, so the action is dropped with it.
    return Value(target, 0.f, 0.f, 0.f, [](float) {}).Delay(delay).OnComplete(target, std::move(action));
}

}  // namespace hf
