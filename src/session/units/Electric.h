#pragma once

#include "engine/contacts/Collider.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Object.h"

namespace hf {

class Done_GameController;
class Line;

// How a unit finds the other end of its beam.
namespace BeamKind {
// The next unit to the right, in a formation and in a stream.
inline constexpr int kFormation = 0, kStreamRow = 1;
// The `Target` that it was given.
inline constexpr int kFixed = 2;
// The unit of the stream that was spawned before it.
inline constexpr int kStreamChain = 3;
}  // namespace BeamKind

// The half of a unit that stretches an electric beam to a partner. The beam kills the fighter that it crosses.
class Electric : public Component {
public:
    Ref<Done_GameController> controller;
    // False for the units of a stream, which move by themselves.
    bool isEnemy = true;

    // The object's own line and first circle collider, if it has them.
    Ref<Line> line;
    Ref<Collider> circle;
    // What the search for a partner can hit, and what the beam can.
    LayerMask colliderMask = 0, colliderMaskPlayer = 0;
    // How fast the beam's picture scrolls, and how often it repeats in a hundred units: for each second that the game
    // has run, except on a fixed beam.
    float SetTextureOffset = 0.f, SetTextureScale = 1.f;

    // A `BeamKind`.
    int TYPE_OF_ELECTRIC = BeamKind::kFormation;
    Ref<Object> Target;
    // A partner is known; and the beam crossed the fighter in the last frame.
    bool findSuccess = false, isshooting = false;
    // Asks for a search on the next frame.
    bool BEGIN_TEST_ELECTRIC = false;

    void SetMaterial(Picture material, LayerMask layerMask, float scale);
    // Takes a `BeamKind`, and searches unless the formation will.
    void SetElectric(int no);
    // Searches for the partner.
    void BeginRayCast();

    // Kills the fighter, if this is its collider and play is on.
    void PlayerDie(Collider& collision) const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { SwitchBeamOff(); }

protected:
    Electric() = default;
    void SwitchBeamOff();

private:
    void FindToTheRight(float reach);
    void FindPreviousInStream();
    void RunBeam();
    void HideLine() const;
};

}  // namespace hf
