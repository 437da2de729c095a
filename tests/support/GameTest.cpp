/*
 * Puts a test into one of the real scenes and drives it from there. SetUp clears settings and
 * clients and registers the scenes, which has to come before any scene is entered; RunUntil and
 * Press then advance the engine step by step.
 */
#include "support/GameTest.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "platform/Clients.h"
#include "scenes/Scenes.h"

namespace hf {
namespace {

void Enter(TypeScene scene) {
    Scene::Load(int(scene));
    Engine::Step();  // The switch comes at the end of this frame,
    Engine::Step();  // and the first-frame steps in the next.
}

}  // namespace

void GameTest::SetUp() {
    EngineTest::SetUp();
    Settings::current = {};
    Clients::Reset();
    RegisterScenes();
    ClassPlayerPreft::SetLanguage.Set(0);
}

void GameTest::ColdStart() { Enter(TypeScene::BeginScene); }

void GameTest::EnterHome() {
    if (!ClassPlayerPreft::LevelName.Exists()) ClassPlayerPreft::LevelName.Set(1);
    ClassPlayerPreft::ReloadFormScene2.Set(1);
    Enter(TypeScene::HomeScene);
}

void GameTest::EnterGameplay() { Enter(TypeScene::GameplayScene); }

bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Counted in real time, so that the wait also ends while the game is paused or in slow motion.
    const float end = Time::RealNow() + seconds;
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        Engine::Step();
    }
    return true;
}

bool GameTest::Press(const std::string& operation) {
    for (const Button* button : Scene::FindAll<Button>()) {
        if (std::ranges::count(button->handlers, operation, &Handler::name) == 0) continue;
        const auto pixel = button->ReachablePixel();
        // Several buttons may carry the same operation, so one that cannot be tapped is passed
        // over and the search goes on.
        if (!pixel || !button->interactable || !button->Responds()) continue;
        Input::Press(0, *pixel);
        // Press and release fall into separate steps, as with a real tap.
        Engine::Step();
        Input::Release(0);
        Engine::Step();
        return true;
    }
    return false;
}

}  // namespace hf
