#pragma once

#include "bosses/mini/TwinBoss.h"
#include "engine/draw/Picture.h"

namespace hf {

class MoveInLine;

struct MiniBoss10Row {
    // The hit points of each twin.
    float Health_first = 0.f, Health_second = 0.f;
    // A factor on all its times.
    float HesoSpeed = 1.f;
    float _EggSpeed = 0.f;

    static Columns<MiniBoss10Row> Layout();
};

// Twins that juggle a blade: one throws it at the fighter while the other hops away to catch it, and then the thrower
// lays an egg. The survivor throws twice as often.
class MiniBoss10 : public TwinBoss<MiniBoss10Row> {
public:
    // The blades, hidden, which are used in turn.
    std::array<Ref<Object>, 6> bullet;
    // The egg, and its picture.
    Template<MoveInLine> moveIn;
    Picture Dan;

private:
    void OnDisableBoss() override;
    void StepTogether() override;
    void StepSurvivor() override;
    void HandleEvent_Twin(int twin) override;

    // Starts a throw.
    void Fire(const Twins::Twin& thrower);
    Routine comeBack(int blade);
    // Lays an egg.
    void SinhTrung(const Twins::Twin& twin) const;

    // The throw counter, 0 to 5.
    int ChanLe_Boss = 0;
};

}  // namespace hf
