#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "session/IMethorInGame.h"
#include "session/units/UnitSettings.h"

namespace hf {

// Makes a unit dive at the fighter: again and again, or there and back when it is provoked.
class FindAndFly2 : public Component, public IMethorInGame {
public:
    DiveSettings settings;
    // It never stops diving; it rises before a dive. `SetUp` sets them for the known kinds.
    bool isfindEndless = false, isup = false;
    // A dive has been provoked.
    bool bienSoan = false;

    void SetUp(const DiveSettings& dive);
    // The unit has been hit.
    void Provoke();

    void RunIMethorInGame() override;
    void Stop() override;

private:
    Routine Hunt();
    Routine DiveNearFighter();
    Routine DiveAndReturn();
    Tween FlyTo(Vec2 target, float seconds);
    Tween FlyBack();
    Tween Fly(float seconds, std::function<void(float share)> move);

    RoutineHandle hunt;
    Tween flight;
    // Local positions: where it returns to, and where the dive has last put it.
    Vec2 place{}, flownTo{};
};

}  // namespace hf
