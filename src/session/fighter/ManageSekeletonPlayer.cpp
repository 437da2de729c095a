/*
 * Keeps each fighter's rig, skin, trailing particles and home-scene effects in step with its form.
 * Dressing a fighter shows its rig and picks its colours; after that, animation requests change
 * its form. A transformation plays once, and the rig's own events then start the loop of the form
 * it leads to. Between these calls the class remembers which fighter is transforming and whether
 * the bought skin's effects were last lit.
 */
#include "session/fighter/ManageSekeletonPlayer.h"

#include <spdlog/spdlog.h>

#include "core/state/ClassPlayerPreft.h"
#include "core/util/ActionHelper.h"
#include "engine/draw/Particles.h"
#include "engine/rig/Rig.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"
#include "session/guns/ManageObjectPoolPlayer.h"

namespace hf {
namespace {

// Animation names count from 1: kShip, 0, plays idle_1 and kPower, 4, plays idle_5.
std::string AnimationName(int index) { return "idle_" + std::to_string(index + 1); }

}  // namespace

void ManageSekeletonPlayer::SetAnimCharacter(int fighter, int index) {
    const Ref<Rig> rig = allTransformer.skeletonTransformers.at(fighter);
    // Asking again for the running animation must not restart it, or a transformation requested
    // repeatedly would never reach its event.
    if (!rig || rig->Animation() == AnimationName(index)) return;

    spdlog::debug("name anim = {}", index);
    const bool transforms = index == FighterForm::kToRobot || index == FighterForm::kToPower;
    SetAnimation(fighter, index, !transforms);
    TurnOnEffect(fighter, skinnedEffects, transforms);
    if (!transforms) return;

    idFighter = fighter;
    // The trail stays hidden during the change; the event chuyen_2 brings it back with the robot
    // form.
    ShowHeroParticles(fighter, false);
    // Dropping the earlier connection first keeps a single handler, however often the fighter
    // transforms.
    rig->events.Disconnect(this);
    rig->events.Connect(this, [this](const std::string& event) { HandleEvent(event); });
}

void ManageSekeletonPlayer::SetSkinFighterOrTransform(int fighter) {
    if (AllEffect) AllEffect->SetActive(true);
    // A reference to the slot, not a copy: making the fighter's gun may fill the slot, and the
    // second check has to see that.
    const Ref<Rig>& rig = allTransformer.skeletonTransformers.at(fighter);
    if (!rig) guns->InstantiateFighter();
    if (!rig) return;

    const InfoFighter& record = FighterData::Records().at(fighter);
    const bool skinned = WearsSkin(fighter);
    spdlog::debug(" temp = {}", ClassPlayerPreft::GetsohieuskinTamthoi(fighter));
    rig->object.SetActive(true);
    rig->SetSkin(skinned ? record.nameSkinTransformersSkin() : record.nameSkinTransformers());
    TurnOnEffect(fighter, skinned, false);
    for (const auto& particles : allTransformer.effFighterOrTransformers[fighter].particleSystemsHero) {
        particles->color = record.Colour(skinned);
    }
}

void ManageSekeletonPlayer::HideSkeletonAnimationFighter() {
    if (!controller->fighter->IsActive()) return;
    if (AllEffect) AllEffect->SetActive(false);
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        const Ref<Rig> rig = allTransformer.skeletonTransformers[fighter];
        if (!rig) continue;
        // Back to the ship form before hiding, so that the rig does not reappear as a robot.
        SetAnimation(fighter, FighterForm::kShip, true);
        rig->object.SetActive(false);
    }
}

// Expects the slot to hold a rig. The public methods check that first, and events come from a rig
// that exists.
void ManageSekeletonPlayer::SetAnimation(int fighter, int index, bool loop) const {
    if (controller->fighter->IsActive()) allTransformer.skeletonTransformers[fighter]->Play(AnimationName(index), loop);
}

void ManageSekeletonPlayer::HandleEvent(const std::string& event) const {
    if (event == "chuyen_2") {
        SetAnimation(idFighter, FighterForm::kRobot, true);
        ShowHeroParticles(idFighter, true);
    } else if (event == "chuyen_4") {
        SetAnimation(idFighter, FighterForm::kPower, true);
    }
}

void ManageSekeletonPlayer::ShowHeroParticles(int fighter, bool shown) const {
    for (const auto& particles : allTransformer.effFighterOrTransformers[fighter].particleSystemsHero) {
        particles->object.SetActive(shown);
    }
}

void ManageSekeletonPlayer::TurnOnEffect(int fighter, bool skinned, bool isTransform) {
    // Outside the home scene nothing is switched, and skinnedEffects keeps its value.
    if (ActionHelper::GetCurrentScene() != TypeScene::HomeScene) return;
    // All effects go off first, so that just one, of one fighter, is lit afterwards.
    TurnOffEffect();
    const auto& ship = skinned ? allTransformer.ParticleFighter_B : allTransformer.ParticleFighter_A;
    const auto& robot = skinned ? allTransformer.ParticleRobot_B : allTransformer.ParticleRobot_A;
    (isTransform ? robot : ship)[fighter]->SetActive(true);
    skinnedEffects = skinned;
}

void ManageSekeletonPlayer::TurnOffEffect() const {
    for (const auto* effects : {&allTransformer.ParticleFighter_A, &allTransformer.ParticleFighter_B,
                                &allTransformer.ParticleRobot_A, &allTransformer.ParticleRobot_B}) {
        for (const auto& effect : *effects) effect->SetActive(false);
    }
}

}  // namespace hf
