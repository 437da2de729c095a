#include "bosses/BossLook.h"

#include "engine/rig/Rig.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {
namespace {

// A boss is hit many times a second, and would otherwise be white throughout the fight.
constexpr float kFlashInterval = 0.35f;

}  // namespace

void BossLook::Attack() const {
    if (rig->Animation() != "attack") rig->Play("attack", false);
}

void BossLook::OnLateUpdate() {
    const bool hurt = done->currentHealth < lastHealth && done->currentHealth < done->OriginalHealth;
    lastHealth = done->currentHealth;
    if (!hurt || Time::Now() < nextFlashTime) return;
    nextFlashTime = Time::Now() + kFlashInterval;
    rig->Flash();
}

}  // namespace hf
