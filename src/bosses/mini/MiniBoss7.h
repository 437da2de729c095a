#pragma once

#include <string>

#include "bosses/mini/MiniBoss.h"
#include "engine/tween/Tween.h"

namespace hf {

class Rig;
class ShotController;

struct MiniBoss7Row {
    // The hit points, and a factor on the time of a bomb's fall.
    float Health_first = 0.f, Heso = 1.f;
    // The burst.
    int _BulletNum = 0;
    float _BulletSpeed = 0.f, _AccelerationSpeed = 0.f, _RandomSpeedMin = 0.f, _RandomSpeedMax = 0.f;

    static Columns<MiniBoss7Row> Layout();
};

// Winds up, drops ten bombs, rests, fires a burst and rests again. The events of its rig lead from each to the next.
class MiniBoss7 : public MiniBoss<MiniBoss7Row> {
public:
    Ref<Rig> skeletonAnimation;
    // The bomb.
    Ref<Object> BuletType1;
    // Fires the burst.
    Ref<ShotController> ctrl;

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;

    void HandleEvent(const std::string& event);
    void Charge() const;
    void DropBomb();
    void Rest(bool& resting);

    // The rest before the burst is running; and the one before the wind-up.
    bool isFire = false, isFire2 = false;
    float CountSeconds = 0.f;
    // How often the drop has been repeated since the last burst.
    int countFire1 = 0;
    // The bomb's fall.
    Tween MoveBuleet;
};

}  // namespace hf
