/*
 * Builds and changes the scene tree, and runs the component hooks that follow from each change. A
 * change of activity takes two passes: `SpreadActivity` updates the flags of a whole subtree and
 * collects its components, and then `RunDueHooks` creates and syncs them. Objects under assembly
 * count as inactive until `FinishAssembly`. A destroyed object leaves the tree at once, but its
 * memory stays until the scene frees it.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"

namespace hf {

Object::Object(std::string name) : name(std::move(name)) { ++Scene::objectCount; }

Object::~Object() {
    // A child destroyed on its own has already left this list, so it isn't deleted twice.
    for (Object* child : children) delete child;
    --Scene::objectCount;
}

void Object::Adopt(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
    Component& added = *components.emplace_back(std::move(component));
    added.updates = updates;
    added.lateUpdates = lateUpdates;
    // On an inactive object the hooks wait until a later `RunDueHooks` covers this component.
    if (!activeInHierarchy) return;
    added.Create();
    added.Sync();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Describe(), ClassName(type)));
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const Object* child : children) child->ForEachComponent(visit);
}

Object& Object::AddChild(std::string childName, Vec2 position) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.localPosition = position;
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

Object& Object::BuildChild(std::string childName, const std::function<void(Object&)>& build) {
    Object& child = AddChild(std::move(childName));
    // `AddChild` has copied the parent's flag; left set, it would make each `Add` in `build` run
    // hooks at once.
    child.activeInHierarchy = false;
    child.assembling = true;
    try {
        build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    child.FinishAssembly();
    return child;
}

void Object::FinishAssembly() {
    assembling = false;
    // Inside an outer assembly, the outermost `FinishAssembly` activates this subtree together
    // with the rest.
    for (const Object* outer = parent; outer; outer = outer->parent) {
        if (outer->assembling) return;
    }
    std::vector<Component*> changed;
    SpreadActivity(changed);
    std::vector<Component*> due;
    // Walks the whole subtree instead of using `changed`, which lacks the components of inactive
    // objects with `createAtLoad`.
    ForEachComponent([&](Component& component) {
        if (component.object.activeInHierarchy || component.object.createAtLoad) due.push_back(&component);
    });
    RunDueHooks(due);
}

void Object::Unlink() {
    if (parent) std::erase(parent->children, this);
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (!newParent) newParent = &Scene::Root();
    if (dying) return;
    if (newParent->IsWithin(*this)) throw std::logic_error(Describe() + " can't become its own descendant");

    // The world pose depends on the parent, so it must be read before the move.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 worldScale = WorldScale();
    Unlink();
    parent = newParent;
    parent->children.push_back(this);
    MarkDirty();
    if (keepWorldPose) {
        SetPosition(position).SetRotation(rotation);
        const Vec2 outer = parent->WorldScale();
        // A world scale of 2 under a parent of 4 becomes a local 0.5. If either axis of the parent
        // is 0 there is nothing to divide by, and the local scale stays.
        if (outer.x != 0.f && outer.y != 0.f) SetScale(worldScale / outer);
    }
    // A dying parent has already marked its subtree, so a late arrival must be destroyed by
    // itself.
    parent->dying ? Destroy() : UpdateActivity();
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", Describe(), index));
    return *children[std::size_t(index)];
}

Object* Object::FindChild(std::string_view childName) const {
    const auto child = std::ranges::find(children, childName, &Object::name);
    return child == children.end() ? nullptr : *child;
}

void Object::SetSiblingIndex(int index) {
    if (!parent || dying) return;
    Unlink();
    // The index counts without this object. Of three children, one sent to the front finds two
    // left and is inserted at 2, the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Object::BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object& Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) UpdateActivity();
    return *this;
}

void Object::SpreadActivity(std::vector<Component*>& changed) {
    const bool now = active && !assembling && !dying && (!parent || parent->activeInHierarchy);
    // A child's flag depends only on its own state and this flag, so if this one stays the same,
    // nothing below needs a visit.
    if (std::exchange(activeInHierarchy, now) == now) return;
    for (const auto& component : components) {
        if (!now) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Object* child : children) child->SpreadActivity(changed);
}

void Object::UpdateActivity() {
    std::vector<Component*> changed;
    SpreadActivity(changed);
    RunDueHooks(changed);
}

// A hook may switch any of these objects again, so each step looks at the state of its own moment.
void Object::RunDueHooks(const std::vector<Component*>& due) {
    // Creates the whole batch before enabling any of it, so `OnEnable` can rely on what the others
    // set up in `OnCreate`. The pointers outlive a `Destroy` in a hook, which only buries the
    // object.
    for (Component* component : due) {
        if (component->object.activeInHierarchy || component->object.createAtLoad) component->Create();
    }
    for (Component* component : due) component->Sync();
}

void Object::MarkTreeDestroyed() {
    dying = true;
    MarkDestroyed();
    for (const auto& component : components) component->MarkDestroyed();
    for (Object* child : children) child->MarkTreeDestroyed();
}

void Object::Destroy() {
    if (dying) return;
    // `parent` stays set, so that the pose can still be read until the frame's end.
    Unlink();
    MarkTreeDestroyed();
    Scene::Bury(*this);
    // With `dying` set throughout the subtree, this turns it inactive and runs the disable hooks
    // before `OnDestroy`.
    UpdateActivity();

    // Gathered first, since a hook may add children during the calls. A component that was never
    // created gets no `OnDestroy`.
    std::vector<Component*> created;
    ForEachComponent([&](Component& component) {
        if (component.created) created.push_back(&component);
    });
    for (Component* component : created) Errors::Guard(component, [&] { component->OnDestroy(); });
}

std::string Object::Describe() const { return parent ? parent->Describe() + "/" + name : name; }

}  // namespace hf
