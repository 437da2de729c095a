#pragma once

#include "engine/scene/Component.h"
#include "formations/FormationTable.h"
#include "formations/Type_Of_Wave.h"

namespace hf {

class InfoWave;
class LV1_W1_ALL;

// Plays a formation's table: parks the wave's units, sends their flights, and hands over to the idle motion.
class Formation : public Component, public Type_Of_Wave {
public:
    explicit Formation(int number) : table(TableOfFormation(number)) {}

    const FormationTable& table;
    // The wave spawner, and the idle-motion controller.
    Ref<InfoWave> EnemyLevel12Controll;
    Ref<LV1_W1_ALL> Lv1W1All;

    void SetTime(float timeRun, int typeElectric, int typeOptionc) override;
    void RunIMethorInGame() override;
    void Stop() override;

protected:
    virtual void BeginEntry();
    virtual bool HandsOver() const;
    // The unit that was spawned into a place, or the chick that has hatched from it; null once it is dead.
    Object* UnitAt(int group, int place) const;

    // The screen-ratio factor.
    float tyle = 1.f;

private:
    Routine Send(Flight flight);
};

}  // namespace hf
