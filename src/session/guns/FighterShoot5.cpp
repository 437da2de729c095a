/*
 * Drives one lasting beam instead of spawning bullets. A level or power mode opens the beam, picks
 * the look for the skin, and sets the damage and the widths; LightningDame then does the hitting
 * by itself until TurnOffFire closes it.
 */
#include "session/guns/FighterShoot5.h"

#include "core/state/ClassPlayerPreft.h"
#include "engine/draw/Line.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/fighter/InfoFighter.h"
#include "session/guns/Hits.h"
#include "session/guns/LightningDame.h"

namespace hf {
namespace {

constexpr float kSkinFactor = 1.6f;

constexpr float StrengthAt(int level) { return 65.f * float(level) + 100.f; }

}  // namespace

void FighterShoot5::TurnOffFire() {
    if (beam) beam->Close();
}

void FighterShoot5::AddBullet(int amountBullet) {
    const auto level = float(amountBullet);
    OpenLaser(StrengthAt(amountBullet), 0.08f * level + 0.1f, 2.3f * level);
}

// As strong as level 18, 65 * 18 + 100 = 1270, but with its own widths, which are smaller than the
// 1.54 and 41.4 of that level.
void FighterShoot5::pow() { OpenLaser(StrengthAt(18), 1.f, 25.f); }

void FighterShoot5::OpenLaser(float strength, float width, float ballWidth) const {
    const bool skinned = WearsSkin(idFighter);
    Laze1.object->SetActive(skinned);
    Laze.object->SetActive(!skinned);
    beam->Open();

    // Otherwise the beam keeps the damage it had.
    if (ManageSpawPresent::current) {
        const auto power = float(ClassPlayerPreft::GetPower(idFighter));
        beam->lightdame = ClassPlayerPreft::GetHesodame(idFighter) * (skinned ? kSkinFactor : 1.f) *
                          (power * strength) * 0.1f * IntroductionFactor(idFighter) * VipAttackFactor();
    }

    const Laser& laser = skinned ? Laze1 : Laze;
    laser.line->width = width;
    laser.ball->SetScale({ballWidth, laser.ball->Scale().y});
}

}  // namespace hf
