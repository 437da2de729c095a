/*
 * Borrows the game's controller to show a fighter at this object's place. SelectFighter and
 * FireNowHasTranSform first call ShowShip, which wakes and places the ship, and then set its
 * picture, bullets and animation. ChangeSkin leaves that step out, so it relies on a ship that is
 * already up. TurnOff undoes the preview.
 */
#include "meta/fighters/FireAnim.h"

#include "core/screens/ManagerUIHome.h"
#include "meta/fighters/FormFighter.h"
#include "session/Done_GameController.h"
#include "session/fighter/ManageSekeletonPlayer.h"

namespace hf {
namespace {

// More than any fighter's limit allows.
constexpr int kExtraBulletLevels = 15;

}  // namespace

void FireAnim::ShowShip() {
    object.SetActive(true);
    // The shots of the fighter shown before fly on.
    controller->listIMethorInGamePlayerShoot.clear();
    // The ship is moved before it is activated, so it does not appear at its former place first.
    controller->fighter->SetPosition(object.Position()).SetActive(true);
}

void FireAnim::SelectFighter(int id) {
    ShowShip();
    controller->ShowImagePlayer(id);
    controller->Turn_Off_FireShopFighter();
    controller->manageSkeletonPlayer->SetAnimCharacter(id, FighterForm::kShip);
    controller->Addition_BulletShopFighter(kExtraBulletLevels);
}

void FireAnim::FireNowHasTranSform(int id) {
    ShowShip();
    controller->ShowImagePlayer(id);
    controller->Addition_BulletShopFighter(kExtraBulletLevels);
    controller->manageSkeletonPlayer->SetAnimCharacter(id, FighterForm::kToPower);
}

void FireAnim::ChangeSkin() {
    // The fighter comes from the fighter screen's index and not from the caller, so that screen
    // must exist and hold the right choice.
    controller->ShowImagePlayer(ManagerUIHome::current->formFighter->indexChooseFighter);
    controller->Turn_Off_FireShopFighter();
    controller->Addition_BulletShopFighter(kExtraBulletLevels);
}

void FireAnim::TurnOff() {
    controller->fighter->SetActive(false);
    controller->StopActors();
    controller->Turn_Off_FireShopFighter();
    object.SetActive(false);
}

// The window may change its shape.
void FireAnim::OnLateUpdate() { controller->fighter->SetPosition(object.Position()); }

}  // namespace hf
