/*
 * Gives a pooled drop its look and coin value, kicks it upwards, and returns it to its pool when a
 * coin catcher touches it or Stop is called.
 */
#include "session/drops/AddForce.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/contacts/Body.h"
#include "engine/contacts/Collider.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Template.h"
#include "session/Done_GameController.h"
#include "session/Tags.h"

namespace hf {

void AddForce::SetAnh(int look) {
    // Looks count from 0 and values from 1, so look 2 is worth 3 coins.
    sotien = look + 1;
    myImage->picture = ga.at(look);
    object.SetScale(ratio * Done_GameController::heSoTiLeManHinh);
}

void AddForce::RunIMethorInGame() {
    isCanbeStop = true;
    const Vec2 force{Random::Range(-0.8f, 0.8f), Random::Range(0.f, 1.5f)};
    myRigibody->AddImpulse(force * heso * Time::kStep);
}

void AddForce::Stop() {
    // One that has been collected is back in its pool already.
    if (std::exchange(isCanbeStop, false) && Pool::IsSpawned(object)) Pool::Recycle(object);
}

void AddForce::OnTrigger(Collider& other) {
    if (other.object.tag == Tag::kCoinCatcher) Stop();
}

}  // namespace hf
