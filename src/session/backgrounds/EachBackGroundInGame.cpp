/*
 * Moves one background layer. `Prepare` comes first and runs once, since it multiplies position
 * and scale by the screen factor and a second call would do so again. `Scroll` then advances the
 * layer each frame.
 */
#include "session/backgrounds/EachBackGroundInGame.h"

#include "engine/base/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "session/Done_GameController.h"

namespace hf {

void EachBackGroundInGame::Prepare() {
    MySprite = backGround->Find<Sprite>();
    if (MySprite) idleColor = MySprite->color;
    if (soluotChuan == 0) soluotChuan = 10;
    if (isMid) return;
    const float shape = Done_GameController::heSoTiLeManHinh;
    backGround->SetPosition(backGround->Position() * shape).SetScale(backGround->Scale() * shape);
}

void EachBackGroundInGame::FadeIn() const {
    if (!MySprite) return;
    MySprite->color = kBlack;
    Tween::Tint(*MySprite, idleColor, 5.f);
}

void EachBackGroundInGame::Scroll(float power, float rush) {
    const float step = speed * power * Time::Delta();
    Vec2 position = backGround->Position() - Vec2{hesoTrucX * step, step * rush};
    if (position.y < -kReach * hesoTrenDuoi) {
        hesoTrucX = 0.f;
        if (isThienthach) {
            position.x = Random::looks.Range(-3.f, 3.f);
            // The drift is subtracted from x, so a meteor left of centre needs a positive one to
            // move outward.
            hesoTrucX = Random::looks.Range(0.f, position.x < 0.f ? 0.25f : -0.25f);
        }
        // Counted before the check below: with a limit of 10, the tenth exit no longer lifts the
        // cloud.
        if (isCloud && soluot < soluotChuan) ++soluot;
        if (soluot < soluotChuan) position.y += 2.f * kReach * hesoTrenDuoi;
    }
    backGround->SetPosition(position);
}

void EachBackGroundInGame::ResetCloud() {
    if (isCloud) soluot = 0;
}

}  // namespace hf
