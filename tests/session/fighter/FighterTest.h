#pragma once

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "session/Done_GameController.h"
#include "session/Layers.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/guns/ManageObjectPoolPlayer.h"
#include "session/units/Done_DestroyByContact.h"
#include "support/GameTest.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {

// A new player's first session, in which no wave comes until the screen is touched.
class FighterTest : public GameTest {
protected:
    static Done_GameController& Session() { return *Done_GameController::Current; }
    static Object& Ship() { return *Session().fighter; }

    static void EnterPlay() {
        EnterGameplay();
        // Other fighters would fall now and then.
        ManageSpawPresent::current->SetEnabled(false);
        ManageSpawPresent::current->StopSpawPresentOnBoss();
        ASSERT_TRUE(RunUntil([] { return Session().Game_state; }));
        Engine::Run(0.2f);
    }

    // Stops the guns, and takes all shots away.
    static void CeaseFire() {
        Session().Turn_Off_Fire();
        for (const auto& actor : std::vector(Session().listIMethorInGamePlayerShoot)) {
            if (actor) actor->Stop();
        }
    }

    static void Arm(int fighter, int level) {
        CeaseFire();
        Session().ShowImagePlayer(fighter);
        Session().manageObjectPoolPlayer->AdditionBullet(level);
    }

    // An enemy of the wave that stands still and never dies. `shape` is a radius or a box's size.
    template <class Shape>
    static Done_DestroyByContact& AddDummy(Vec2 position, Shape shape) {
        Object& dummy = Scene::Root().BuildChild("Dummy", [&](Object& root) {
            root.SetLocalPosition(position).Add<Collider>(kEnemyTargetLayer, shape);
            root.Add<Done_DestroyByContact>();
        });
        auto& unit = dummy.Get<Done_DestroyByContact>();
        WaveManager::Current->infoWave->ListDone.emplace_back(unit);
        return unit;
    }

    static float DamageDuring(Done_DestroyByContact& unit, float seconds) {
        unit.currentHealth = 0.f;
        Engine::Run(seconds);
        return -unit.currentHealth;
    }

    template <class T>
    static std::vector<T*> Live() {
        auto all = Scene::FindAll<T>();
        std::erase_if(all, [](const T* component) { return !component->IsLive(); });
        return all;
    }
};

}  // namespace hf
