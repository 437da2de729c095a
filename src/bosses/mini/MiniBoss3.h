#pragma once

#include <array>
#include <string>

#include "bosses/mini/MiniBoss.h"

namespace hf {

class Body;
class Rig;

struct MiniBoss3Row {
    float Health_BigBoss = 0.f, Health_SmallBoss = 0.f;
    // How many small bodies it keeps out, 1 to 4.
    int CountSmallBoss = 0;
    // The sideways impulse of a throw-out, and the small bodies' bounciness.
    float Force = 0.f, BounCiness = 0.f;

    static Columns<MiniBoss3Row> Layout();
};

// A small body, which faces the way it flies after each bounce.
class MiniBoss3_small_Boss : public Component {
public:
    Ref<Body> rigidbody2;
    Ref<Done_DestroyByContact> done;
    Ref<Rig> rig;
    // What shows where it was shot down.
    Ref<Object> effect;

    void OnCollisionEnd(Collider& other) override;
};

// Throws out small bodies that bounce around the field, and hurls them at the fighter in turn. One that is shot down is
// thrown out again.
class MiniBoss3 : public MiniBoss<MiniBoss3Row> {
public:
    Ref<Rig> skeleton;
    // Where the small bodies come out.
    Ref<Object> Ga;
    std::array<Ref<MiniBoss3_small_Boss>, 4> MiniBoss3SmallBosses;
    // The impulse of a hurl, in a small body's own axes.
    Vec2 Force{};

    // Takes a small body out of play, until it is thrown out again.
    void SetHealthMiniBoss(int i);

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;

    void HandleEvent(const std::string& event);
    void SetEvent();
    void ThrowOut();
    void FinishThrowOut();
    void AimAndHurl();
    void CheckDefeats();

    // The hurling has begun. It lasts to the end.
    bool isFire = false;
    // The small bodies of this fight, and those that are out.
    int SoMiniBoss = 0, CounBossRuning = 0;
    // The idle loops since the last throw-out.
    int CountTimeIdle1 = 0;
    // The hurls so far, and the seconds since the last.
    int leftOrRight = 0;
    float TimeCount = 0.f;
    bool isChangeColor = false;
};

}  // namespace hf
