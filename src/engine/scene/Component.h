#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"

namespace hf {

class Collider;
class Object;

// A behaviour on an object. Make one with `Object::Add`.
class Component : public Entity {
public:
    Component();

    Object& object;

    // Once, when the object first becomes active in a scene. Fields set by the assembly are in place by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    // Every frame, also while the time scale is 0.
    virtual void OnUpdate() {}
    // Every frame, after all updates, tweens, routines and contacts.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Another collider has begun to touch one of this object's.
    virtual void OnTrigger(Collider& /*other*/) {}
    // Two solid colliders have met, or parted.
    virtual void OnCollision(Collider& /*other*/) {}
    virtual void OnCollisionEnd(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    // Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return live; }

    // Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, and does not start on
    // an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    // Calls `action` after a delay in game time, even if the object has been deactivated by then.
    void Invoke(std::string_view name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();

    std::string Describe() const override;

private:
    friend class Object;
    friend class Steps;
    friend struct RoutineTask;

    void Create();
    // Runs the enable or disable hook if the state that it last reported is out of date.
    void Sync();

    unsigned routineEpoch = 0;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    // Whether the class overrides the per-frame hooks, and whether it is on their lists now.
    bool updates = false, lateUpdates = false;
    bool listed = false, lateListed = false;
};

}  // namespace hf
