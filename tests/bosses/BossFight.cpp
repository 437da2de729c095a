/*
 * Sets up a boss fight for the tests: it enters the real gameplay scene, shields and silences the
 * fighter, and puts a boss in place of the level's own wave. `Meet` builds on `Summon` and adds
 * the wait for the boss's behaviour.
 */
#include "BossFight.h"

#include "bosses/BaseBoss.h"
#include "core/state/GameTypes.h"
#include "engine/contacts/Contacts.h"
#include "session/Done_GameController.h"
#include "session/Layers.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/guns/ManageObjectPoolPlayer.h"
#include "waves/InfoWave.h"
#include "waves/WaveBuilder.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

Done_DestroyByContact1& Hull() { return *Scene::Root().FindInChildren<Done_DestroyByContact1>(); }

}  // namespace

Done_DestroyByContact& BossFight::Summon(int id, int difficulty, bool daily, bool pair) {
    ClassPlayerPreft::typePlay.Set(daily ? PlayType::kDaily : PlayType::kCampaign);
    ClassPlayerPreft::LevelName.Set(10);
    ClassPlayerPreft::mandangchon.Set(4);
    EnterGameplay();
    RunUntil([] { return Done_GameController::Current->Game_state; });
    // The collider is switched off only once the game has switched it on, or the game would undo
    // it.
    RunUntil([] { return Hull().bodyCollider->IsEnabled(); });
    Hull().bodyCollider->SetEnabled(false);
    Done_GameController::Current->AddLife(5);
    ManageObjectPoolPlayer::holdsFire = true;

    InfoWave& wave = *WaveManager::Current->infoWave;
    WaveManager::Current->RunInstead([&](WaveBuilder& builder) {
        wave.dokhoBoss = difficulty;
        return builder.SetUpBoss(id, 0, pair ? InfoWave::kHeavyFormation : 0);
    });
    // What the level's own first wave has dropped by now.
    for (Object* bullet : Bullets()) {
        // An object with two colliders is listed twice by `Bullets`, and must not be recycled
        // twice.
        if (Pool::IsSpawned(*bullet)) Pool::Recycle(*bullet);
    }
    return *wave.ListDone.at(0);
}

Done_DestroyByContact& BossFight::Meet(int id, int difficulty, bool daily) {
    Done_DestroyByContact& unit = Summon(id, difficulty, daily);
    // An ASSERT needs a function that returns nothing, so a boss that never starts is reported
    // here and the test goes on.
    EXPECT_TRUE(RunUntil([&] { return unit.methorBoss->IsFighting(); }, 10.f));
    return unit;
}

void BossFight::TearDown() {
    // The flag is static and would outlast this test.
    ManageObjectPoolPlayer::holdsFire = false;
    GameTest::TearDown();
}

void BossFight::ExposeFighter() { Hull().bodyCollider->SetEnabled(true); }

std::vector<Object*> BossFight::Bullets() {
    std::vector<Object*> bullets;
    for (Collider* shape : Contacts::All(MaskOf(kEnemyShotLayer) | MaskOf(kPatternShotLayer)))
        bullets.push_back(&shape->object);
    return bullets;
}

}  // namespace hf
