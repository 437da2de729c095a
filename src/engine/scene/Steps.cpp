#include "engine/scene/Steps.h"

#include "engine/base/Errors.h"

namespace hf {
namespace {

std::vector<Ref<Component>> starting;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;

}  // namespace

void Steps::Enlist(Component& component) {
    if (!component.started) starting.emplace_back(component);
    if (component.updates && !std::exchange(component.listed, true)) updating.emplace_back(component);
    if (component.lateUpdates && !std::exchange(component.lateListed, true)) lateUpdating.emplace_back(component);
}

void Steps::RunStarts() {
    // The list grows while it is walked: what a first-frame step activates starts in the same pass.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        Errors::Guard(component, [&] { component->OnStart(); });
    }
    starting.clear();
}

void Steps::RunHook(std::vector<Ref<Component>>& list, bool Component::*listed, void (Component::*hook)()) {
    std::erase_if(list, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        return !component || !(component->*listed = component->live);
    });
    // What joins the list now has its first turn on the next frame.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->live && component->started) Errors::Guard(component, [&] { (component->*hook)(); });
    }
}

void Steps::RunUpdates() { RunHook(updating, &Component::listed, &Component::OnUpdate); }
void Steps::RunLateUpdates() { RunHook(lateUpdating, &Component::lateListed, &Component::OnLateUpdate); }

}  // namespace hf
