#pragma once

#include <vector>

#include "engine/contacts/Contacts.h"
#include "engine/scene/Object.h"

namespace hf {

// Draws the line beside it straight ahead, up to the first thing in its way or through everything. A subclass says what
// a hit does. No fighter carries one at present.
class WexBeam : public Component {
public:
    LayerMask layerMask = 0;
    float MaxBeamLength = 10.f;
    // It hits with a box of this half size instead of a ray.
    bool UseRaycastBox = false;
    Vec2 halfExtents{};
    bool IsThrough = false;
    // How often the picture repeats in ten units; whether it scrolls, and how fast.
    float beamScale = 1.f;
    bool AnimateUV = false;
    float UVTime = 0.f;
    // The effects at its two ends. Either may be absent.
    Ref<Object> rayImpact, rayMuzzle;

    virtual void Init(int dmg, float fireRate);
    virtual void SimpleAttack(const Hit& /*hit*/) {}
    virtual void MultipleAttack(const std::vector<Hit>& /*hits*/) {}
    // In power mode it is wider, and passes through.
    virtual void SetStatePower(bool pow);

    void OnStart() override { Reset(); }
    void OnUpdate() override;

protected:
    int damage = 0;
    float InitfireRate = 0.f;

private:
    void Reset();
    // Nearest first.
    std::vector<Hit> Cast() const;

    float maxBeamLength = 0.f, initialBeamOffset = 0.f;
};

}  // namespace hf
