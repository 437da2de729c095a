#pragma once

#include "core/screens/FormBase.h"
#include "engine/contacts/Collider.h"
#include "engine/scene/Template.h"

namespace hf {

class Line;
class ReciclePartical;

// The laser's far end. It rests on the first enemy above the fighter, and burns it in small ticks.
class LightningDame : public FormBase {
public:
    // Damage per second, and the seconds between ticks.
    float lightdame = 0.f, resetLightDame = 0.05f;
    LayerMask colliderMask = 0;
    // What shows while the laser is open, if anything.
    Ref<Object> Light;
    // The spark of each tick: its place, template and scale.
    Ref<Object> top;
    Template<ReciclePartical> prefabReciclePartical;
    float ScalePatical = 0.2f;

    void Open() override;
    void Close() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Since the last tick, counted only while something is hit.
    float TimeShowEffect = 0.f;
};

// Stretches the laser's line from its own object up to the laser's end.
class SetSizeBulletFighterLighning : public Component {
public:
    Ref<Object> top, ball;
    Ref<Line> myline;

    void OnLateUpdate() override;
};

}  // namespace hf
