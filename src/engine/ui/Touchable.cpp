/*
 * Routes touches and the wheel to the topmost live widget under them. `Pointer::Step` passes each
 * touch to `Route`, which begins, drags or ends the one shared `gesture`; the wheel bypasses the
 * gesture and looks its widget up afresh. Hit tests go through canvases, children and components
 * in reverse, so later ones win. Once begun, a gesture stays with its widget until the finger
 * lifts, unless an outer widget takes it over as a drag.
 */
#include "engine/ui/Touchable.h"

#include <optional>
#include <ranges>

#include "engine/base/Errors.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace hf {
namespace {

// World units that a finger may slip before its touch is a drag.
constexpr float kDragThreshold = 0.1f;

// Widgets follow one finger at a time, so that two fingers can't press two buttons in one frame.
struct Gesture {
    int finger;
    Vec2 start;
    // Changes hands when an outer widget takes the drag. It may turn null between touches, so it
    // is checked before use.
    Ref<Touchable> widget;
    bool dragging = false;
};
std::optional<Gesture> gesture;

// An axis squashed to zero leaves the transform without an inverse, so such an object covers
// nothing.
bool Covers(const Object& object, Vec2 point) {
    const Transform& world = object.World();
    return world.x != Vec2{} && world.y != Vec2{} && object.LocalRect().Contains(world.InversePoint(point));
}

// The last one added wins, so a widget may sit on an object that already blocks.
Touchable* LiveWidgetOn(const Object& object) {
    for (const auto& component : object.Components() | std::views::reverse) {
        auto* widget = dynamic_cast<Touchable*>(component.get());
        if (widget && widget->IsLive()) return widget;
    }
    return nullptr;
}

// Children are asked before their object. A point outside a mask rules out the whole subtree,
// while without a mask a child can be hit outside its parent's rectangle. A nested canvas ends the
// descent; only the canvas being searched may pass.
Touchable* Topmost(const Object& object, const Canvas& canvas, Vec2 point) {
    if (!object.IsActiveInHierarchy() || (&object != &canvas.object && object.Find<Canvas>())) return nullptr;
    const bool covers = Covers(object, point);
    if (!covers && object.Find<Mask>()) return nullptr;
    for (const Object* child : object.ChildrenInPlace() | std::views::reverse) {
        if (Touchable* widget = Topmost(*child, canvas, point)) return widget;
    }
    return covers ? LiveWidgetOn(object) : nullptr;
}

// The widget itself or the nearest around it that responds and accepts.
template <class F>
Touchable* NearestAccepting(const Touchable* widget, F accepts) {
    for (const Object* object = widget ? &widget->object : nullptr; object; object = object->Parent()) {
        Touchable* candidate = LiveWidgetOn(*object);
        if (candidate && candidate->Responds() && accepts(*candidate)) return candidate;
    }
    return nullptr;
}

// A widget that is live but doesn't respond swallows the touch: no gesture begins, and nothing
// around or behind it is asked.
void Begin(const Touch& touch) {
    Touchable* widget = Pointer::At(touch.position);
    if (!widget || !widget->Responds()) return;
    gesture = Gesture{touch.finger, Screen::ToWorld(touch.position), widget};
    widget->OnPress(gesture->start);
}

void Drag(const Touch& touch) {
    const Vec2 point = Screen::ToWorld(touch.position);
    Vec2 delta = point - Screen::ToWorld(touch.position - touch.delta);
    if (!gesture->dragging) {
        // Until the drag begins, the slip is measured from the start, so slow moves add up: four
        // moves of 0.03 make 0.12 and pass the threshold, though none does alone. The first
        // `OnDrag` then gets the whole slip.
        delta = point - gesture->start;
        if (glm::length(delta) < kDragThreshold) return;
        Touchable* taker = NearestAccepting(gesture->widget.Get(), [&](Touchable& w) { return w.WantsDrag(delta); });
        if (!taker) return;
        gesture->dragging = true;
        if (taker != gesture->widget.Get()) {
            // The old widget can't be null here, since a null one finds no taker. It learns that
            // this was no tap, and the taker is pressed at the original start, as if it had been
            // touched first.
            std::exchange(gesture->widget, taker)->OnRelease(false);
            taker->OnPress(gesture->start);
        }
    }
    if (gesture->widget && gesture->widget->Responds()) gesture->widget->OnDrag(point, delta);
}

void End(const Touch& touch) {
    // The gesture is cleared before `OnRelease` runs, so a handler that throws can't block the
    // next touch.
    const Gesture ended = *std::exchange(gesture, std::nullopt);
    Touchable* widget = ended.widget.Get();
    // The release is sent even if the widget no longer responds, so that a press doesn't stay
    // open; it just doesn't count as a tap then.
    if (widget) widget->OnRelease(!ended.dragging && widget->Responds() && Pointer::At(touch.position) == widget);
}

void Route(const Touch& touch) {
    if (!gesture) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
    } else if (touch.finger == gesture->finger) {
        if (touch.phase == TouchPhase::Moved) Drag(touch);
        if (touch.phase == TouchPhase::Ended) End(touch);
    }
}

}  // namespace

// One group that is not interactable is enough, on the widget's own object or at any level above;
// an interactable group further in can't override it.
bool Touchable::Responds() const {
    for (const Object* outer = &object; outer; outer = outer->Parent()) {
        const auto* group = outer->Find<Group>();
        if (group && !group->interactable) return false;
    }
    return IsLive();
}

Touchable* Pointer::At(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::Live();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Touchable* widget = Topmost(canvas->object, *canvas, Screen::ToWorld(pixel))) return widget;
    }
    return nullptr;
}

void Pointer::Step() {
    for (const Touch& touch : Input::Touches()) Errors::Guard(nullptr, [&] { Route(touch); });
    if (Input::Wheel() != 0.f) {
        // `OnWheel` is both the delivery and the test: a widget that returns false passes the
        // wheel on to the next one around it.
        NearestAccepting(At(Input::WheelPosition()), [](Touchable& widget) { return widget.OnWheel(Input::Wheel()); });
    }
}

// The pressed widget gets no `OnRelease`. A finger still down is ignored until it touches anew.
void Pointer::Clear() { gesture.reset(); }

}  // namespace hf
