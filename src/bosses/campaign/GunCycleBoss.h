#pragma once

#include <functional>
#include <vector>

#include "bosses/BaseBoss.h"
#include "engine/base/Signal.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Template.h"

namespace hf {

class InfoBulletBossRender;

// A boss that fires its guns in turn, each after a random wait, for as long as it lives. A gun's volleys go on beside
// the next waits. Angles are degrees in the boss's own axes: 0 is right and 270 is down.
class GunCycleBoss : public BaseBoss {
public:
    Template<InfoBulletBossRender> bulletTemplate;
    // The bullets' pictures. Without any, they keep the template's.
    std::vector<Picture> imagebuletBoss;
    // The index of a gun, as it fires.
    Signal<int> gunFired;

    void OnUpdate() override;

protected:
    static constexpr float kDown = 270.f;

    // What a gun fires.
    struct Round {
        int picture;
        float speed;
        Vec2 scale{1.f, 1.f};
    };

    // Takes the three groups of the base row for guns.
    void OnSetUpBoss() override;
    virtual void FireGun(int index, const Cum& gun) = 0;

    // A muzzle is an offset from the boss's position, in world units.
    void Shoot(Vec2 muzzle, float angle, const Round& round) const;
    void Fan(Vec2 muzzle, int count, float firstAngle, float step, const Round& round) const;
    // Calls `volley` with 0 at once, and then with each further index after `gap` seconds.
    void Repeat(int count, float gap, std::function<void(int)> volley);
    // One bullet after another, from down-left through down and right to beyond straight up.
    void Sweep(Vec2 muzzle, float gap, const Round& round);
    // Each muzzle aims once, and fires all its bullets that way.
    void AimedBurst(const std::vector<Vec2>& muzzles, int count, float gap, const Round& round);
    // Towards a fighter below the muzzle. Shots at one above it are mirrored, and still go down.
    float AimFrom(Vec2 muzzle) const;

    std::vector<Cum> guns;

private:
    // The fire cycle.
    Routine TrungGian();
    static Routine Volleys(int count, float gap, std::function<void(int)> volley);

    RoutineHandle cycle;
};

}  // namespace hf
