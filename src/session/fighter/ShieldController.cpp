/*
 * Shows the shield bubble with its sound, if sound is available, and hands whatever it touches to
 * the ship's own pick-up check.
 */
#include "session/fighter/ShieldController.h"

#include "core/sound/SoundAndMusicController.h"
#include "session/fighter/Done_DestroyByContact1.h"

namespace hf {
namespace {

constexpr int kShieldSound = 5;

}  // namespace

void ShieldController::Open() {
    object.SetActive(true);
    if (const auto sounds = SoundAndMusicController::Instance()) sounds->PlaySound(kShieldSound);
}

void ShieldController::OnTrigger(Collider& other) { DoneDestroyByContact1->CheckVaCham(other); }

}  // namespace hf
