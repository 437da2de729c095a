#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state/GameTypes.h"
#include "engine/scene/Component.h"

namespace hf {

class Done_GameController;
class ManageObjectPoolPlayer;
class Particles;
class Rig;

// The animation indices of `SetAnimCharacter`. A transformation goes on to the form after it by itself.
namespace FighterForm {
inline constexpr int kShip = 0, kToRobot = 1, kRobot = 2, kToPower = 3, kPower = 4;
}  // namespace FighterForm

// The particles that a fighter trails.
struct EffFighterOrTransformer {
    std::vector<Ref<Particles>> particleSystemsHero;
};

// The looks, by fighter number.
struct AllTransformer {
    // Empty until the fighter's gun has been made.
    std::array<Ref<Rig>, kFighterCount> skeletonTransformers;
    std::array<EffFighterOrTransformer, kFighterCount> effFighterOrTransformers;
    // The home scene's effects around the ship and the robot: A for the plain skin, B for the bought one.
    std::array<Ref<Object>, kFighterCount> ParticleFighter_A, ParticleFighter_B, ParticleRobot_A, ParticleRobot_B;
};

// Shows the fighter in its skin and its form.
class ManageSekeletonPlayer : public Component {
public:
    Ref<ManageObjectPoolPlayer> guns;
    Ref<Done_GameController> controller;
    // The parent of the effects, if there are any.
    Ref<Object> AllEffect;
    AllTransformer allTransformer;

    // Plays a `FighterForm`, unless it is playing already.
    void SetAnimCharacter(int fighter, int index);
    // Shows the fighter in the skin that it wears.
    void SetSkinFighterOrTransform(int fighter);
    // Hides every fighter, and turns it back into a ship. Does nothing while the ship's object is inactive.
    void HideSkeletonAnimationFighter();

private:
    void SetAnimation(int fighter, int index, bool loop) const;
    void HandleEvent(const std::string& event) const;
    void ShowHeroParticles(int fighter, bool shown) const;
    void TurnOnEffect(int fighter, bool skinned, bool isTransform);
    void TurnOffEffect() const;

    // The effects last switched on were the bought skin's.
    bool skinnedEffects = false;
    // The fighter that is transforming.
    int idFighter = 0;
};

}  // namespace hf
