#pragma once

#include <string>

#include "engine/base/Data.h"
#include "engine/scene/Template.h"
#include "session/guns/BuletPlayerController.h"

// The templates of what the fighters fire. `gun` is the fighter's row of `data/fighters/guns.json`.
namespace hf {

class ReciclePartical;

// A picture of the gunfire sheet, plain or in the skin's look.
std::string GunfirePicture(const std::string& name, bool skinned = false);
// A picture of the gunfire sheet in both looks.
BuletPlayerController::Look GunfireLook(const std::string& name);

// A straight shot. `sidePicture` is for the gun that also fires a second kind.
Template<BuletPlayerController> BulletTemplate(int fighter, const Data& gun, const std::string& picture,
                                               const std::string& sidePicture = {});
Template<BuletPlayerController> MissileTemplate(int fighter, const Data& gun, const std::string& picture);
Template<BuletPlayerController> BombTemplate(int fighter, const Data& gun);

// A hit, which takes the fighter's colour. At scale 1 it is one world unit in radius.
Template<ReciclePartical> SparkTemplate();

}  // namespace hf
