#pragma once

#include "engine/contacts/Collider.h"
#include "engine/scene/Template.h"

namespace hf {

class ReciclePartical;

// The rocket booster: it flies to the middle of the screen, and there hits every unit and wipes out their bullets.
class AtomBoom : public Component {
public:
    // The blast.
    Template<ReciclePartical> hieuungvacham;
    // Where it looks for units, for eggs, and for the bullets of patterns.
    LayerMask colliderMask = 0, dandich = 0, patternBullets = 0;
    float damemage = 250.f;
    // The strength and the duration of the camera's shake.
    float sucmanh = 0.f, thoigian = 0.f;

    void OnEnable() override;

private:
    void Overlapthis();
};

}  // namespace hf
