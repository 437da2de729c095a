#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

struct TemplateData;

// Points of a rectangle, as shares of its size.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kTopRight{1.f, 1.f};
inline constexpr Vec2 kLeft{0.f, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1.f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.f, 0.f}, kBottom{0.5f, 0.f}, kBottomRight{1.f, 0.f};
}  // namespace Anchor

// A node of the scene tree: a pose, a rectangle for widgets, components and children.
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    // What contact rules call this object.
    std::string tag;
    // Runs the creation steps of this object's components with the scene's, even while it is inactive.
    bool createAtLoad = false;

    // --- Components

    // On an object that is already active in a scene, the creation and enable steps run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        building = this;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        using Inherited = void (Component::*)();
        Adopt(
            std::move(component),
            !requires {
                { &T::OnUpdate } -> std::same_as<Inherited>;
            },
            !requires {
                { &T::OnLateUpdate } -> std::same_as<Inherited>;
            });
        return added;
    }

    // The first component that is a `T`, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // The same, for a component that must be there.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }
    // Searches this object and all below it, active or not, in tree order.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->FindInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        ForEachComponent([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // --- Tree

    Object& AddChild(std::string childName, Vec2 localPosition = {});
    // Appends a child that `build` puts together before any of its hooks run: the way to assemble in a running scene.
    Object& BuildChild(std::string childName, const std::function<void(Object&)>& build);
    // Null only for a scene's root.
    Object* Parent() const { return parent; }
    // Appends this object to `newParent` (null: the scene's root), keeping its world pose or else its local one.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    int ChildCount() const { return int(children.size()); }
    // Throws when there is no such child.
    Object& Child(int index) const;
    Object* FindChild(std::string_view childName) const;
    // A copy of the list, safe to walk while it changes.
    std::vector<Object*> Children() const { return children; }
    // The list itself, for walks that change nothing.
    const std::vector<Object*>& ChildrenInPlace() const { return children; }
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsWithin(const Object& ancestor) const;

    // --- Life

    Object& SetActive(bool value);
    // The object's own flag.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // Leaves the tree at once, with all below it, and is freed at the frame's end. A second call does nothing.
    void Destroy();

    // --- Pose. Angles are degrees, counter-clockwise. A widget's local position is its offset from its anchor.

    Vec2 Position() const { return World().origin; }
    Object& SetPosition(Vec2 value);
    Vec2 LocalPosition() const { return localPosition; }
    Object& SetLocalPosition(Vec2 value);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }

    float Rotation() const;
    Object& SetRotation(float degrees);
    float LocalRotation() const { return localRotation; }
    Object& SetLocalRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(localRotation + degrees); }
    Vec2 Right() const { return Direction(Rotation()); }
    Vec2 Up() const { return Direction(Rotation() + 90.f); }

    // The scale is local; a negative x mirrors.
    Vec2 Scale() const { return scale; }
    Object& SetScale(Vec2 value);
    Object& SetScale(float value) { return SetScale(Vec2{value, value}); }
    Vec2 WorldScale() const;

    // From this object's space to the world's.
    const Transform& World() const {
        if (dirty) Refresh();
        return world;
    }

    // --- Rectangle, for widgets

    // Pins the object to one point of its parent's rectangle; the pivot stays as it is, by default the centre.
    Object& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    // Anchors that differ stretch the object with its parent, and the set size is added to the span between them.
    Object& SetAnchors(Vec2 min, Vec2 max);
    // Fills the parent's rectangle, less the margins.
    Object& Stretch(float left = 0.f, float top = 0.f, float right = 0.f, float bottom = 0.f);
    Object& SetPivot(Vec2 value);
    Vec2 Pivot() const { return pivot; }
    Object& SetSize(Vec2 value);
    // The size as it was set, without the span of the anchors.
    Vec2 OwnSize() const { return ownSize; }
    Vec2 Size() const {
        if (dirty) Refresh();
        return size;
    }
    Rect LocalRect() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }
    Rect WorldRect() const { return World().Bounds(LocalRect()); }

    // How long one unit of a picture is in this object's space: 1/128 in the world, 1 on a canvas. Children inherit it.
    float PictureUnit() const;
    void SetPictureUnit(float value) { pictureUnit = value; }

    // The path from the scene's root.
    std::string Describe() const override;

private:
    friend class Component;
    friend class Scene;
    friend class Pool;

    explicit Object(std::string name);
    void Adopt(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    void Unlink();
    void MarkDirty();
    void Refresh() const;
    Vec2 AnchorPoint() const;
    // Brings the hierarchy flags up to date, and then runs the hooks that are due.
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& changed);
    static void RunDueHooks(const std::vector<Component*>& due);
    void FinishAssembly();
    void MarkTreeDestroyed();

    static inline Object* building = nullptr;

    Object* parent = nullptr;
    std::vector<Object*> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;

    Vec2 localPosition{};
    float localRotation = 0.f;
    Vec2 heading{1.f, 0.f};  // The direction of `localRotation`.
    Vec2 scale{1.f, 1.f};
    Vec2 anchorMin = Anchor::kCentre, anchorMax = Anchor::kCentre, pivot = Anchor::kCentre, ownSize{};
    float pictureUnit = 0.f;

    mutable Transform world;
    mutable Vec2 size{};
    mutable bool dirty = true;

    bool active = true;
    bool activeInHierarchy = false;
    bool assembling = false;  // Hooks are held back.
    bool dying = false;

    std::shared_ptr<TemplateData> lender;  // Set while the object is out of a pool.
};

}  // namespace hf
