#pragma once

#include <functional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/patterns/Shot.h"
#include "engine/scene/Template.h"

namespace hf {

class PatternBullet;

// Fires a list of shots in turn. A shot's lines go on beside the shots that follow it. It never starts by itself, and
// stops when its object is deactivated. Bullets are spawned under the scene's root.
class ShotController : public Component {
public:
    // May be changed at any time: a shot is read when it starts.
    std::vector<Shot> shots;
    bool loop = false;
    Template<PatternBullet> bullet;
    // Where shots without a target of their own aim. Without it, they keep their `angle`.
    std::function<Vec2()> aimPoint;
    // The index of a shot, as it starts.
    Signal<int> shotStarted;

    // Fires the first line before it returns. Ignored while the list runs, and on an inactive object.
    void StartShotRoutine();
    // Also ends the shots under way. Bullets in flight go on.
    void StopShotRoutine() { StopAllRoutines(); }
    // Until the last shot's after-delay is over.
    bool IsShooting() const { return bool(running); }

private:
    Routine RunList();
    Routine Fire(Shot shot);
    void FireLine(const Shot& shot, float centre, int count);
    Vec2 Muzzle(const Shot& shot) const { return object.World().Point(shot.offset); }
    float StartAngle(const Shot& shot) const;

    RoutineHandle running;
};

}  // namespace hf
