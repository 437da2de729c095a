/*
 * Fixture that brings the game into a quiet, running session for the tests built on it. SetUp
 * stores the progress and holds the fire, Start enters gameplay and replaces the first wave with
 * one distant hen, and the helpers add enemies, kill the fighter or wait for a state. The
 * accessors look up the current objects on each call, so they follow a new session after another
 * Start.
 */
#pragma once

#include "core/screens/ManagerUIIngame.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "session/Done_GameController.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/guns/ManageObjectPoolPlayer.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/FighterDeath.h"
#include "support/GameTest.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {

namespace Stored = ClassPlayerPreft;

// A running session on an empty field, whose fighter holds its fire. One harmless hen far away keeps the wave alive.
class SessionTest : public GameTest {
protected:
    static constexpr int kProgress = 8;

    void SetUp() override {
        GameTest::SetUp();
        ManageObjectPoolPlayer::holdsFire = true;
        Stored::LevelName.Set(kProgress);
        StoredInt{"TutorialSaveMe"}.Set(1);
    }

    void TearDown() override {
        // The flag is static and outlives the fixture, so without this line later tests would have
        // a fighter that doesn't shoot.
        ManageObjectPoolPlayer::holdsFire = false;
        GameTest::TearDown();
    }

    static Done_GameController& Session() { return *Done_GameController::Current; }
    static InfoWave& Wave() { return *WaveManager::Current->infoWave; }
    static ManageSpawPresent& Drops() { return *ManageSpawPresent::current; }

    // The play type and level are stored before gameplay is entered, because the session starts
    // from them. The wave is ended before the hen is added, so she is the first entry in ListDone
    // and enemies added by a test follow her.
    static void Start(int playType = PlayType::kCampaign, int level = kProgress) {
        Stored::typePlay.Set(playType);
        Stored::mandangchon.Set(level);
        EnterGameplay();
        Engine::Step();
        WaveManager::Current->EndWave();
        Drops().StopSpawPresentOnBoss();
        AddHen({20.f, 20.f});
        AwaitPlay();
    }

    static void AwaitPlay() {
        ASSERT_TRUE(RunUntil([] { return Session().Game_state; }, 7.f));
    }

    // A new fighter is shielded for about five seconds. Tests that need a hit to count wait this
    // long after play begins.
    static void AwaitEndOfShield() { Engine::Run(5.1f); }

    static Done_DestroyByContact& AddHen(Vec2 position, float health = 10.f) {
        Done_DestroyByContact& hen = Wave().chickenPrefab.Spawn(position);
        hen.Translate_heart(health, 0.f, false);
        Wave().ListDone.emplace_back(hen);
        hen.RunIMethorInGame();
        return hen;
    }

    static void Die() { KillFighter(*Session().doneDestroyByContactPlayer().bodyCollider); }

    // The active objects with a tag.
    static std::vector<Object*> Tagged(std::string_view tag) {
        std::vector<Object*> found;
        // The search goes through colliders, so a tagged object without a live one is not found,
        // and one with two would be listed twice.
        for (Collider* collider : Scene::FindAll<Collider>()) {
            if (collider->IsLive() && collider->object.tag == tag) found.push_back(&collider->object);
        }
        return found;
    }
};

}  // namespace hf
