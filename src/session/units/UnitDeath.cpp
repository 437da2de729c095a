/*
 * Carries a unit from its last hit to its end: `BreakGameObject` checks that the health is gone,
 * drops the loot, and hands over to `BreakBoss` or `BreakEnemy`. These show the explosion and,
 * depending on the kind of unit, remove it through `RemoveOrReport` or pass it on to a further
 * stage, such as a hatching egg or the next state of a mini boss.
 */
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "engine/draw/Camera.h"
#include "session/Done_GameController.h"
#include "session/Rewards.h"
#include "session/SessionSounds.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/effects/ReciclePartical.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/Enemyshoot1.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

constexpr int kKillsQuest = 0, kKillsTask = 106, kEndlessBossesTask = 108;

void ShakeForBoss() {
    Object& camera = Camera::Main()->object;
    Tween::Shake(camera, 1.f, 0.3f, 100, 10.f).RealTime().OnComplete(camera, [&camera] {
        // The second of two bosses starts its shake from wherever the first has thrown the camera.
        camera.SetLocalPosition({});
    });
}

}  // namespace

void Done_DestroyByContact::BreakGameObject() {
    // A unit without an explosion effect does not get past this line, whatever its health.
    if (currentHealth > 0.f || !phatnoRecicle) return;
    StopAllRoutines();
    // A unit that is not `ISENEMY` gets the sound and nothing more here: no loot, explosion, score
    // or removal.
    if (!ISENEMY) return Sounds().PlaySound(Sfx::kMissileDown);
    DropLoot();
    isBoss ? BreakBoss() : BreakEnemy();
}

void Done_DestroyByContact::DropLoot() const {
    ManageSpawPresent& drops = *ManageSpawPresent::current;
    const Vec2 here = object.Position();
    drops.SpawPresenOnKillEnemy(type_of_present, here);

    const int level = Stored::mandangchon.Get();
    if (!Playing(PlayType::kEndless) &&
        controller->BonusCoin < Rewards::CoinItemCap(level, level == Stored::LevelName.Get()))
        drops.ThaDuiGa(here);

    // With `isTestSkin` set, the drops above still fall, but no bought power follows and no kill
    // is counted.
    if (Stored::isTestSkin.Get() != 0) return;
    drops.DropBoughtPower(here);
    Stored::SetAddQuest(kKillsQuest, 1);
    Stored::SetAddQuest(kKillsTask, 1);
}

void Done_DestroyByContact::BreakEnemy() {
    ShowExposion(object.Position());
    if (enemyshoot) {
        enemyshoot->Dungban();
        if (isnhim) enemyshoot->FireDeathBurst();
    }
    // An egg earns no score here: `Nogacon` gives its `scoreValue` to the chick and removes the
    // egg afterwards.
    if (isTrungGaLon) return Crack();

    // In this order: a victory that the removal starts does not count this score.
    if (RemoveOrReport()) controller->AddScore(scoreValue);
    Sounds().PlaySound(isEnemy ? Sfx::kHenDown : Sfx::kRockDown);
}

void Done_DestroyByContact::BreakBoss() {
    ManageSpawPresent& drops = *ManageSpawPresent::current;
    if (Playing(PlayType::kEndless)) {
        drops.GiveGemOnBossEndLess();
        Stored::SetAddQuest(kEndlessBossesTask, 1);
    }
    const Ref<Object> centre = positionOfEffect_if_miniBosss;
    ShowExposion(centre ? centre->Position() : object.Position());
    if (centre) Sounds().PlaySound(Sfx::kBossDown);

    switch (specialBoss) {
        case SpecialBoss::none:
            ShakeForBoss();
            if (!Playing(PlayType::kEndless)) drops.ThaNhieuDuiGa(centre, object.Position());
            // The result is not used, so unlike in `BreakEnemy` no score is added for a boss here.
            RemoveOrReport();
            break;
        case SpecialBoss::MiniBoss1: miniBoss1->Status2(); break;
        case SpecialBoss::MiniBoss1Tachdoi: miniBoss1->Status3(NoMiniBoss1Part); break;
        case SpecialBoss::MiniBoss1Tach4: miniBoss1->Status4(NoMiniBoss1Part); break;
        case SpecialBoss::ChildrMiniBoss3: break;
    }
}

// Says whether the unit was removed.
bool Done_DestroyByContact::RemoveOrReport() {
    // When `isCanBeDead` is false the unit stays, and what happens next is up to whatever listens
    // to `shotDown`.
    isCanBeDead ? Huy() : shotDown.Emit();
    return isCanBeDead;
}

void Done_DestroyByContact::ShowExposion(Vec2 position) const { ShowEffect(phatnoRecicle, position, ScaleExplosion); }

}  // namespace hf
