/*
 * Passes the session's orders to the current fighter's gun, which is made on first use as a child
 * of the ship. TurnOffFire instead reaches all the guns made so far.
 */
#include "session/guns/ManageObjectPoolPlayer.h"

#include "session/Done_GameController.h"
#include "session/guns/MainShoot.h"

namespace hf {

void ManageObjectPoolPlayer::InstantiateFighter() {
    const int type = controller->typeFighter;
    // A gun that exists is kept, so repeated calls are harmless.
    if (type < 0 || type >= kFighterCount || TurnOf[type]) return;

    Object& ship = *controller->fighter;
    MainShoot& gun = fighters[type].Instantiate(ship.Position(), 0.f, &ship);
    gun.object.SetLocalPosition({});
    AllTransformer& looks = controller->manageSkeletonPlayer->allTransformer;
    // The look goes under the same number as the gun, so both are found by fighter type.
    looks.skeletonTransformers[type] = gun._skeletonAnimationFighter;
    looks.effFighterOrTransformers[type] = gun.effFighterOrTransformers;
    TurnOf[type] = gun;
}

void ManageObjectPoolPlayer::AdditionBullet(int levelOfBullet) {
    InstantiateFighter();
    TurnOf.at(controller->typeFighter)->AddBullet(levelOfBullet);
}

// Makes no gun itself, so InstantiateFighter or AdditionBullet must have run for this fighter
// first.
void ManageObjectPoolPlayer::OnPow() const { TurnOf.at(controller->typeFighter)->pow(); }

void ManageObjectPoolPlayer::TurnOffFire() const {
    for (const auto& gun : TurnOf) {
        if (gun) gun->TurnOffFire();
    }
}

}  // namespace hf
