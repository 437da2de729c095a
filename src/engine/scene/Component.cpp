/*
 * Tracks whether a component has been created and is live, and runs its hooks under
 * `Errors::Guard` when that changes.
 */
#include "engine/scene/Component.h"

#include "engine/base/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Steps.h"

namespace hf {

// `Object::Add` sets `building` just before it constructs the component.
Component::Component() : object(*Object::building) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    Sync();
}

void Component::Create() {
    if (IsDestroyed() || std::exchange(created, true)) return;
    Errors::Guard(this, [this] { OnCreate(); });
}

void Component::Sync() {
    const bool shouldLive = created && enabled && object.IsActiveInHierarchy();
    if (live == shouldLive) return;
    // Set before the hook runs, so a nested `Sync` compares with the new state.
    live = shouldLive;
    if (live) Steps::Enlist(*this);
    Errors::Guard(this, [this] { live ? OnEnable() : OnDisable(); });
}

std::string Component::Describe() const { return ClassName(typeid(*this)) + " on " + object.Describe(); }

}  // namespace hf
