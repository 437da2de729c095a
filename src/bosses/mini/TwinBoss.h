#pragma once

#include "bosses/mini/MiniBoss.h"
#include "bosses/mini/Moves.h"
#include "bosses/mini/Twins.h"

namespace hf {

// A boss that is two bodies. Its own unit cannot be hit, and dies when the second twin falls. `Row` has the columns
// `Health_first` and `Health_second`.
template <class Row>
class TwinBoss : public MiniBoss<Row> {
public:
    Twins twins;

    void OnCreate() override {
        twins.Reset();
        twins.OnFireEvent(*this, [this](int twin) { HandleEvent_Twin(twin); });
    }

    void OnUpdate() override {
        BaseBoss::OnUpdate();
        if (!this->IsFighting()) return;
        time += Time::Delta();
        twins.BothStand() ? StepTogether() : StepSurvivor();
    }

protected:
    // The lowest that a twin's hop can end.
    static constexpr float kLowestHop = -3.5f;

    // One frame of each phase.
    virtual void StepTogether() = 0;
    virtual void StepSurvivor() = 0;
    // A twin's attack has reached its fire event.
    virtual void HandleEvent_Twin(int twin) = 0;

    void OnSetUpBoss() override {
        this->ChooseRow();
        twins.SetHealth(this->row.Health_first, this->row.Health_second);
        PauseSweep();
    }

    void OnDisableBoss() override {
        this->DisableBoss();
        this->StopAllRoutines();
        twins.Reset();
    }

    // The phase timer, in seconds. It starts nearly due.
    float time = 11.9f;
};

}  // namespace hf
