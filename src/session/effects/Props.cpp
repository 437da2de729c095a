/*
 * Holds independent behaviours for decoration, each driven by its own object's enable, start or
 * update events; the ellipse alone waits for an explicit Enable.
 */
#include "session/effects/Props.h"

#include "core/util/ActionHelper.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/draw/Line.h"
#include "engine/draw/Particles.h"
#include "session/Done_GameController.h"

namespace hf {

void Rotate::OnUpdate() { object.Rotate(speed * Time::Delta()); }

void OnOffShadow::OnEnable() {
    if (objShaDow) objShaDow->SetActive(true);
}

void OnOffShadow::OnDisable() {
    if (objShaDow) objShaDow->SetActive(false);
}

void SETOBJECT::OnStart() {
    // The scale and the factor are read when the delayed action runs, not at the start. It
    // multiplies the present width, so running it twice would narrow the object twice.
    const auto narrow = [this] { object.SetScale(object.Scale() * Vec2{Done_GameController::heSoTiLeManHinh, 1.f}); };
    StartRoutine(ActionHelper::StartAction(narrow, 0.1f));
}

void Circle_Player_Collider::Enable() {
    line = object.Get<Line>();
    line->order = layerID;
    line->worldSpace = false;
    line->points.clear();
    // One point more than there are segments closes the ellipse: 32 segments give 33 points, 11.25
    // degrees apart, with the last on top of the first. The count must be above 0, as it is a
    // divisor.
    for (int i = 0; i <= segments; ++i) {
        const float angle = Radians(20.f + float(i) * 360.f / float(segments));
        line->points.emplace_back(std::sin(angle) * xradius, std::cos(angle) * yradius);
    }
    line->SetEnabled(true);
}

void Circle_Player_Collider::OnUpdate() {
    if (!line) return;
    line->offset = Time::Now() * -7.2f;
    line->tiling = Time::Now() * 0.002f * distance;
}

void SetPositonLoopPartical::OnUpdate() {
    CountDown2 += Time::Delta();
    // The count is not reset, so the wait happens once and every later frame goes on to the check
    // below.
    if (CountDown2 <= fireRate) return;
    if (nextPrtical) nextPrtical->SetActive(true);
    const bool isAlive = object.Get<Particles>().Count() > 0;
    // Acts only on the change from some particles to none, so each burst causes one move.
    if (std::exchange(ISpL, isAlive) && !isAlive)
        object.SetPosition({Random::looks.Range(-2.5f, 2.5f), Random::looks.Range(1.f, 3.5f)});
}

}  // namespace hf
