/*
 * Moves a centre line forward on each frame and sets the object beside it by a sine of the time.
 */
#include "session/guns/spare/SinWaveShot.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace hf {

void SinWaveShot::OnStart() {
    rd = float(Random::Range(0, 3));
    pos = object.Position();
    axis = object.Right();
}

void SinWaveShot::OnUpdate() {
    pos += object.Up() * Time::Delta() * MoveSpeed;
    // The swing is not added to `pos`, or it would pile up from frame to frame.
    object.SetPosition(pos + axis * std::sin(Time::Now() * frequency + rd) * magnitude);
}

}  // namespace hf
