#include "bosses/InfoBulletBossRender.h"

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "session/units/DestroyAfterTime.h"
#include "session/units/Done_DestroyByContact_For_Bullet.h"

namespace hf {

// Longer than the slowest bullet takes to cross the screen.
void InfoBulletBossRender::OnEnable() { lifetime->SetTime(15.f); }

void InfoBulletBossRender::OnUpdate() {
    // Wide enough for a muzzle that the sweep has carried off the screen.
    const Vec2 limit = Screen::HalfField() + 1.5f;
    if (!Rect{-limit, limit}.Contains(object.Position())) DoneDestroyByContactForBullet->Huy();
}

}  // namespace hf
