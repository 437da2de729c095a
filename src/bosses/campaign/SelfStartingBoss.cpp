#include "bosses/campaign/SelfStartingBoss.h"

#include "engine/patterns/ShotController.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {

Routine SelfStartingBoss::OpenFire() {
    // The spawner writes the difficulty after the enable hook.
    co_await NextFrame();
    const int difficulty = done->doKhoBoss;
    const float factor = difficulty == 2 ? 0.7f : difficulty == 1 ? 0.8f : 1.f;
    for (Shot& shot : shotCtrl->shots) shot.afterDelay *= factor;

    co_await Seconds(4.f);
    shotCtrl->StartShotRoutine();
    SetScaledHealth(thongtin.rows.at(0).mau);
}

}  // namespace hf
