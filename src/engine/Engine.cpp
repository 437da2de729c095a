/*
 * Drives the game by fixed steps, in which each stage sees what the earlier ones did. A suspended
 * step runs just input, widgets and one branch of the scene, with the clock stopped. Destroyed
 * objects are freed at the end of either kind of step.
 */
#include "engine/Engine.h"

#include "engine/contacts/Contacts.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Steps.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Touchable.h"

namespace hf {

void Engine::Step() {
    // Counted even while suspended. `AudioSource` measures by frames, so its clips run on while
    // `Time::now` stands still.
    ++Time::frame;
    if (foreground) return StepSuspended();
    Time::delta = Time::kStep * Time::scale;
    Time::now += Time::delta;

    Input::Step();
    Steps::RunStarts();
    Pointer::Step();
    // Starts run again after the widgets and after the contacts, so that what those create has
    // started before its first update or late update.
    Steps::RunStarts();
    Steps::RunUpdates();
    Tween::StepAll();
    Steps::RunDelayedCalls();
    Steps::RunRoutines();
    Contacts::Step();
    Steps::RunStarts();
    Steps::RunLateUpdates();
    Steps::RunEndOfFrameRoutines();

    Scene::FreeDestroyed();
    Scene::SwitchIfDue();
}

void Engine::StepSuspended() {
    Time::delta = 0.f;
    Input::Step();
    Pointer::Step();
    for (Component* component : foreground->FindAllInChildren<Component>()) {
        // Asked just before its turn, as an earlier component's update may have switched this one
        // off.
        if (component->IsLive()) Errors::Guard(component, [&] { component->OnUpdate(); });
    }
    Scene::FreeDestroyed();
}

void Engine::Run(float seconds) {
    // Rounds to the nearest whole step, so less than half a step runs nothing.
    for (long steps = std::lround(seconds / Time::kStep); steps > 0; --steps) Step();
}

void Engine::SetApplicationPaused(bool paused) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->IsLive()) Errors::Guard(component, [&] { component->OnApplicationPause(paused); });
    }
}

void Engine::Reset() {
    Scene::Clear();
    Steps::ClearRoutines();
    Steps::ClearDelayedCalls();
    Tween::Clear();
    Contacts::Clear();
    Pointer::Clear();
    Input::Clear();
    Time::scale = 1.f;
    Time::delta = Time::kStep;
    Time::now = 0.0;
    Time::frame = 0;
}

}  // namespace hf
