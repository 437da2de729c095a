#pragma once

#include <array>
#include <functional>

#include "engine/scene/Template.h"

namespace hf {

class Done_DestroyByContact;
class ReciclePartical;
class Rig;

// The two bodies of a twin boss, each with hit points of its own. A twin falls by this class's thresholds alone, so its
// unit must have no explosion: it would otherwise break by itself on a hit that takes it straight to 0.
class Twins {
public:
    struct Twin {
        Ref<Done_DestroyByContact> unit;
        // Its "attack" ends with the event "fire".
        Ref<Rig> rig;

        Object& Body() const;
    };

    static constexpr float kFallHealth = 100.f;

    std::array<Twin, 2> TwentBoss;
    // Shown where the first twin falls.
    Template<ReciclePartical> partical;

    const Twin& operator[](int twin) const { return TwentBoss.at(std::size_t(twin)); }
    bool BothStand() const { return CountBoss == 2; }
    const Twin& Survivor() const { return (*this)[BossType2]; }

    // Calls `fire` with a twin's number at each of its fire events, and puts it back to "idle".
    void OnFireEvent(Component& owner, const std::function<void(int twin)>& fire) const;
    // Both stand, and neither can be hit.
    void Reset();
    void SetHealth(float first, float second) const;

    // While both stand: removes those below `kFallHealth`, and says whether there was one. If both go, so does `boss`.
    bool CheckFirstFall(Done_DestroyByContact& boss);
    // Ends `boss` once the survivor is below a threshold.
    void CheckSurvivorFall(Done_DestroyByContact& boss, float threshold);

private:
    void Remove(const Twin& twin);

    // How many stand, and which one when only one does.
    int CountBoss = 2, BossType2 = 0;
};

// Moves a twin to one of four columns, at a random height between `lowest` and the top of the field.
void HopTwin(const Twins::Twin& twin, float lowest, float seconds);

}  // namespace hf
