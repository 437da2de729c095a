#pragma once

#include <string_view>

#include "bosses/MoveRandomBoss.h"
#include "engine/base/Math.h"
#include "session/fighter/PlayerTranformPosition.h"

namespace hf {

class Data;
class Done_DestroyByContact;
class Object;
class Rig;
class ShotController;

// Where a dive in a direction ends: ten units from the world's origin, not from the diver.
inline Vec2 DiveEnd(Vec2 direction) { return 10.f * Normalized(direction); }

// Holds the wave's sweep, while a boss moves by itself; and hands the body back to it.
void PauseSweep();
void ResumeSweep();

// One frame of an easing turn to a world angle: the share `rate` x the frame time of what is left.
void TurnToward(Object& body, float degrees, float rate);
// The same, until the body's underside faces the fighter.
void TurnToFighter(Object& body, float rate);
// Points a bone whose picture is drawn downwards at the fighter.
void AimBoneAtFighter(Rig& rig, std::string_view bone);

// From now on, an event of this name puts the rig back to its looping "idle".
void IdleOnEvent(Rig& rig, std::string_view name);

// Reads {"EachTurnMove": 3, "TimeMove": 1, "min": [x, y], "max": [x, y]}.
void Read(const Data& data, RandomHop& hop);

// Gives every shot of a gun a row's count, speed and gain of speed.
void TuneShots(ShotController& gun, int bulletNum, float bulletSpeed, float accelerationSpeed);
// Makes every shot of a gun play a sound effect.
void SetShotSound(ShotController& gun, int effect);

// Ends a boss of several bodies, with its explosion at the last of them.
void BreakBossAt(Done_DestroyByContact& unit, Object& lastBody);

// Starts a sound effect unless it is playing.
void KeepSounding(int effect);

}  // namespace hf
