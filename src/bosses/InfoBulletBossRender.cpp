#include "bosses/InfoBulletBossRender.h"

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "session/Done_DestroyByContact_For_Bullet.h"

namespace hf {

void InfoBulletBossRender::OnUpdate() {
    // Wide enough for a muzzle that the sweep has carried off the screen.
    const Vec2 limit = Screen::HalfField() + 1.5f;
    if (!Rect{-limit, limit}.Contains(object.Position())) DoneDestroyByContactForBullet->Huy();
}

}  // namespace hf
