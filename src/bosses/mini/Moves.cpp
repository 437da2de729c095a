/*
 * Small moves and gun settings that mini-bosses share as free functions. The turning functions do
 * one frame's share and hold no state, so a boss calls them on each frame of a turn. The sweep
 * functions act on whatever tweens carry the id `kBossMove`, not on a body passed in.
 */
#include "bosses/mini/Moves.h"

#include "bosses/BOSS.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/audio/AudioSource.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"
#include "session/fighter/PlayerTranformPosition.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {

void PauseSweep() { Tween::PauseId(kBossMove); }

void ResumeSweep() { Tween::PlayId(kBossMove); }

void TurnToward(Object& body, float degrees, float rate) {
    body.SetRotation(LerpAngle(body.Rotation(), degrees, rate * Time::Delta()));
}

void TurnToFighter(Object& body, float rate) {
    // A fighter straight below lies at -90 degrees, and adding 90 gives 0, the body's unturned
    // pose.
    TurnToward(body, AngleOf(FighterPosition() - body.Position()) + 90.f, rate);
}

void AimBoneAtFighter(Rig& rig, std::string_view bone) { rig.AimBone(bone, FighterPosition()); }

void IdleOnEvent(Rig& rig, std::string_view name) {
    // The name is copied into a string, because the view's text may be gone when an event arrives.
    rig.events.Connect(rig, [&rig, name = std::string(name)](const std::string& event) {
        if (event == name) rig.Play("idle", true);
    });
}

void Read(const Data& data, RandomHop& hop) {
    data.Require("EachTurnMove", hop.EachTurnMove);
    data.Require("TimeMove", hop.TimeMove);
    Vec2 min, max;
    data.Require("min", min);
    data.Require("max", max);
    hop.RandomXmin = min.x;
    hop.RandomYMin = min.y;
    hop.RandomXmax = max.x;
    hop.RandomYMax = max.y;
}

void TuneShots(ShotController& gun, int bulletNum, float bulletSpeed, float accelerationSpeed) {
    for (Shot& shot : gun.shots) {
        shot.bulletNum = bulletNum;
        shot.bulletSpeed = bulletSpeed;
        shot.accelerationSpeed = accelerationSpeed;
    }
}

void SetShotSound(ShotController& gun, int effect) {
    for (Shot& shot : gun.shots) shot.sound = Sounds().GetSound(effect);
}

void BreakBossAt(Done_DestroyByContact& unit, Object& lastBody) {
    unit.currentHealth = -1.f;
    // The explosion's place has to be known before the break starts it.
    unit.positionOfEffect_if_miniBosss = lastBody;
    unit.BreakGameObject();
}

void KeepSounding(int effect) {
    // Without the test, a call on every frame would keep restarting the sound.
    if (!Sounds().GetisPlaySound(effect)) Sounds().PlaySound(effect);
}

}  // namespace hf
