#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"

namespace hf {

class Drawable;
class Object;
struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A value changing over time, and a handle to it that stays safe after its end:
//     Tween::MoveY(object, 3.f, 1.5f).Delay(0.2f).Easing(Ease::Linear).OnComplete(this, [this] { Land(); });
// A tween reads its start value when its delay ends. Tweens never cancel one another: they apply in the order started.
// They run on inactive objects and end with their target.
class Tween {
public:
    Tween() = default;

    static Tween Move(Object& target, Vec2 to, float duration);
    static Tween MoveX(Object& target, float to, float duration);
    static Tween MoveY(Object& target, float to, float duration);
    // For widgets, these move the offset from the anchor.
    static Tween MoveLocal(Object& target, Vec2 to, float duration);
    static Tween MoveLocalX(Object& target, float to, float duration);
    static Tween MoveLocalY(Object& target, float to, float duration);
    // From the current position through every point. A closed path returns to where it started.
    static Tween Follow(Object& target, std::vector<Vec2> points, float duration, PathShape shape, bool closed = false);
    static Tween FollowLocal(Object& target, std::vector<Vec2> points, float duration, PathShape shape,
                             bool closed = false);
    static Tween Jump(Object& target, Vec2 to, float height, int jumps, float duration);
    static Tween Scale(Object& target, Vec2 to, float duration);
    static Tween Scale(Object& target, float to, float duration) { return Scale(target, Vec2{to, to}, duration); }
    // Turns the shortest way to a world angle.
    static Tween RotateTo(Object& target, float degrees, float duration);
    // Turns by any local angle, also beyond a full turn.
    static Tween RotateBy(Object& target, float degrees, float duration);
    // Jolts the local position `vibrato` times a second, ever more weakly, and ends where it began. Each jolt goes
    // opposite to the last, give or take `randomness` degrees.
    static Tween Shake(Object& target, float duration, float strength, int vibrato = 10, float randomness = 90.f);
    static Tween Tint(Drawable& target, Color to, float duration);
    // Hands `write` a number running between the two ends.
    static Tween Value(Entity& target, float from, float to, float duration, std::function<void(float)> write);
    // Calls `action` after a delay in game time.
    static Tween After(Entity& target, float delay, std::function<void()> action);

    Tween Delay(float seconds) const;
    // Out-quad by default.
    Tween Easing(Ease ease) const;
    // How many times it plays in all, or `kForever`. The delay comes only before the first.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween Id(std::string_view id) const;
    // Ignores the time scale.
    Tween RealTime() const;
    // A callback is dropped with its owner. `OnStart` comes when the delay ends, `OnLoop` at the end of each play.
    Tween OnStart(Ref<Entity> owner, std::function<void()> callback) const;
    Tween OnUpdate(Ref<Entity> owner, std::function<void()> callback) const;
    Tween OnLoop(Ref<Entity> owner, std::function<void()> callback) const;
    Tween OnComplete(Ref<Entity> owner, std::function<void()> callback) const;

    // Neither complete nor killed.
    explicit operator bool() const;
    // `co_await tween.Finished()` resumes once it has completed or been killed.
    Routine Finished() const;
    void Pause() const;
    void Play() const;
    // Fires no callback, unless `complete` first jumps it to its end.
    void Kill(bool complete = false) const;

    // The tweens whose target is this very object or component.
    static void KillAllOf(const Entity& target, bool complete = false);
    // Every tween that runs on game time. Real-time ones move screens and cameras, which must not stop half-way.
    static void KillAll();
    static void PauseId(std::string_view id);
    static void PlayId(std::string_view id);
    static int Count();

private:
    friend class Engine;
    using Writer = std::function<void(float share)>;
    // `begin` runs when the delay ends, reads the start value and returns the function that writes.
    static Tween Start(Entity& target, float duration, std::function<Writer()> begin);
    template <class T, class Getter, class Setter>
    static Tween Between(Entity& target, T to, float duration, Getter get, Setter set);
    template <class F>
    Tween Change(F change) const;
    static void StepAll();
    static void Clear();

    std::weak_ptr<TweenState> state;
};

}  // namespace hf
