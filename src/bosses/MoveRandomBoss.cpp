/*
 * Picks random places fitted to the screen's shape, and moves a body there by tween.
 */
#include "bosses/MoveRandomBoss.h"

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "session/Done_GameController.h"

namespace hf {

Vec2 RandomHopTarget(const Rect& area) {
    const float ratio = Done_GameController::heSoTiLeManHinh;
    return {Random::Range(area.min.x, area.max.x) * ratio, Random::Range(area.min.y, area.max.y) / ratio};
}

void RandomHop::Step(Object& body, float heso) {
    isMove += Time::Delta();
    // Counting from -3, with a beat of 2 and `heso` at 1, the first hop comes after 5 seconds.
    if (isMove <= EachTurnMove * heso) return;
    isMove = 0.f;
    Tween::Move(body, RandomHopTarget({{RandomXmin, RandomYMin}, {RandomXmax, RandomYMax}}), TimeMove * heso);
}

}  // namespace hf
