#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Picture.h"

namespace hf {

class AudioSource;
class Data;
class Object;

// A lock-on kind takes its angle from its target when it starts.
enum class ShotKind {
    Linear,  // One bullet to a line.
    LinearLockOn,
    Homing,  // One bullet to a line, which steers towards the target.
    NWay,    // Fans of `wayNum` bullets.
    NWayLockOn,
    SineWaveNWay,  // Fans whose bullets snake along their ways.
    WavingNWay,    // Fans whose centre swings from side to side.
    WavingNWayLockOn,
    Spiral,       // One arm that turns by `shiftAngle` at each line.
    MultiSpiral,  // `wayNum` arms, evenly round the circle.
    Circle,       // All bullets in one ring.
    HoleCircle,   // One ring, with a gap around `angle`.
    Random,       // Single bullets of random angle, speed and delay.
    RandomLockOn,
    RandomMultiSpiral,  // Arms whose bullets are scattered.
    RandomSpread,       // All bullets at once, of random angle and speed.
};

// The settings of one volley, which a `ShotController` fires line by line. Angles are world degrees, counter-clockwise:
// 0 is up and 180 is down. A random range may have its ends swapped.
struct Shot {
    ShotKind kind = ShotKind::Linear;
    // The seconds from this shot's start to the start of the controller's next one.
    float afterDelay = 0.f;

    // In all lines together.
    int bulletNum = 1;
    float bulletSpeed = 2.f;
    // Speed and degrees gained each second.
    float accelerationSpeed = 0.f;
    float accelerationTurn = 0.f;
    // A bullet goes when it has left the screen, and with this flag also when its time is up.
    bool useAutoRelease = false;
    float autoReleaseTime = 10.f;

    // The centre of a fan or of a random range, or where a spiral starts.
    float angle = 180.f;
    int wayNum = 1;
    // Between the ways of a fan.
    float betweenAngle = 10.f;
    // Added at each line, by any kind.
    float shiftAngle = 0.f;
    float lineDelay = 0.1f;

    // The random kinds use these in place of `bulletSpeed` and `lineDelay`.
    float randomRangeSize = 360.f;
    float randomSpeedMin = 1.f, randomSpeedMax = 3.f;
    float randomDelayMin = 0.01f, randomDelayMax = 0.1f;

    // How far a wave swings to either side, in degrees, and how long a whole swing takes.
    float waveAngle = 25.f;
    float wavePeriod = 1.5f;
    float holeSize = 40.f;
    // Degrees a second, and for how long.
    float homingAngleSpeed = 90.f;
    float homingTime = 1.5f;

    // The muzzle, in the controller's space.
    Vec2 offset{};
    // Without one, the picture of the bullet template.
    Picture picture;
    // Without one, the controller's `aimPoint`.
    Ref<Object> target;
    // Played when the shot starts.
    Ref<AudioSource> sound;

    bool HasRandomSpeed() const;
    bool LocksOn() const;
};

// Reads the members that are there, by their names; `kind` is a name too: {"kind": "NWay", "wayNum": 5}.
void Read(const Data& data, Shot& shot);

}  // namespace hf
