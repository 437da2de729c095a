#pragma once

#include "engine/scene/Object.h"

namespace hf {

class Body;
class Done_DestroyByContact;
class MiniBoss13;

// A homing missile that can be shot down. Activating its object launches it, and its end deactivates the object.
class BulleBoss13 : public Component {
public:
    // --- Set by the template

    Ref<Body> rb;
    // Its unit, which must be one that death does not remove.
    Ref<Done_DestroyByContact> Mau;
    Ref<MiniBoss13> boss13;
    // Its heading in its own axes, in degrees. It is launched turned by 90 less than this.
    int gocbay = 90;

    // --- Set by the boss

    // What it hunts.
    Ref<Object> closest;
    // Its greatest turn rate in degrees a second, its speed, its life in seconds and its hit points.
    float velospeed = 600.f, velo = 15.f, Wait1 = 0.f, MauBullet = 0.f;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Steer();

    // Its life so far.
    float TimeToDisable = 0.f;
};

}  // namespace hf
