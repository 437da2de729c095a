#pragma once

#include <optional>

#include "bosses/ThongtinBoss.h"
#include "engine/scene/Component.h"
#include "session/IMethorInGame.h"

namespace hf {

class Done_DestroyByContact;
class Done_GameController;

class BossInterface {
public:
    virtual void PauseFireBoss() = 0;

protected:
    ~BossInterface() = default;
};

// What every boss and mini-boss behaviour shares. It sits beside its unit, which owns the hit points, starts and stops
// the behaviour, and is destroyed with it: every fight begins from the template's values.
class BaseBoss : public Component, public BossInterface, public IMethorInGame {
public:
    // Written by the unit just before the start.
    Ref<Done_GameController> controller;
    // The unit.
    Ref<Done_DestroyByContact> done;
    // The base tuning. A boss whose hit points come from a table of its own may leave it empty.
    RowTable<ThongtinBoss> thongtin;
    // The difficulty index of this fight.
    int dokho = 0;

    // Runs `OnSetUpBoss`.
    void RunIMethorInGame() override;
    // Runs `OnDisableBoss`, once for each start.
    void Stop() override;
    // Closes the fire gate for five seconds.
    void PauseFireBoss() override;
    bool IsFighting() const { return isCanbeStop; }

    // A subclass that overrides this calls it first.
    void OnUpdate() override;

protected:
    // An override calls `BeGinSetUpBoss`, in the place that its own order asks for.
    virtual void OnSetUpBoss() = 0;
    // An override calls `DisableBoss`.
    virtual void OnDisableBoss() { DisableBoss(); }

    // Takes the unit's difficulty. With base rows, it also gives the unit their hit points and opens the fire gate.
    void BeGinSetUpBoss();
    // Closes the fire gate and forgets the difficulty.
    void DisableBoss();

    // The base row that `BeGinSetUpBoss` chose.
    const ThongtinBoss& BaseRow() const { return baseRow; }
    // Gives the unit its hit points, collider and health bar.
    void SetHealth(float health) const;
    // The same, times the remote ratio.
    void SetScaledHealth(float health) const;

    // The fire gate: while it is open, a scripted boss starts its next cycle.
    bool is1 = false;
    bool isCanbeStop = false;

private:
    std::optional<ThongtinBoss> ChooseBaseRow() const;

    ThongtinBoss baseRow;
    // Whether the fire is paused, and for how long it has been.
    bool isStop = false;
    float watitTimeFireByPause = 0.f;
};

}  // namespace hf
