#pragma once

#include "engine/scene/Component.h"

namespace hf {

class Body;
class DestroyAfterTime;
class Done_DestroyByContact_For_Bullet;
class Sprite;

// The parts of a pooled bullet that a boss aims and launches itself.
class InfoBulletBossRender : public Component {
public:
    Ref<Done_DestroyByContact_For_Bullet> DoneDestroyByContactForBullet;
    Ref<Sprite> MySpriteRenderer;
    Ref<Body> MyRigidbody2D;
    // The bomb clears the screen by cutting lifetimes short.
    Ref<DestroyAfterTime> lifetime;

    void OnEnable() override;
    // Hands the bullet back once it is past the screen's border.
    void OnUpdate() override;
};

}  // namespace hf
