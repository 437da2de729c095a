#pragma once

#include <concepts>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hf {

// The first object of that name below `root`. Throws when there is none.
Object& PartOf(Object& root, std::string_view name);

// What the kit hands back: a new widget, to be placed by chained calls, given children, and assigned to a behaviour's
// `Ref<T>` or `Ref<Object>`. Lengths are canvas units, with y up.
template <class T = Object>
class Widget {
public:
    Widget(Object& object, T& main) : object(object), main(main) {}

    Object& object;
    T& main;

    T* operator->() const { return &main; }
    operator Object&() const { return object; }
    template <class U>
    requires std::same_as<U, Object> || std::derived_from<T, U>
    operator Ref<U>() const {
        if constexpr (std::same_as<U, Object>) {
            return Ref<U>(object);
        } else {
            return Ref<U>(main);
        }
    }

    // Its centre, from the parent's centre.
    Widget At(float x, float y) const { return Pin(Anchor::kCentre, x, y); }
    // Its centre, from a point of the parent. Pin what belongs to an edge of the screen, whose height varies.
    Widget Pin(Vec2 anchor, float x, float y) const { return After(object.SetAnchor(anchor).SetLocalPosition({x, y})); }
    Widget Top(float x, float below) const { return Pin(Anchor::kTop, x, -below); }
    Widget Bottom(float x, float above) const { return Pin(Anchor::kBottom, x, above); }
    // Fills the parent, less the margins.
    Widget Fill(float left = 0.f, float top = 0.f, float right = 0.f, float bottom = 0.f) const {
        return After(object.Stretch(left, top, right, bottom));
    }
    Widget Size(float width, float height) const { return After(object.SetSize({width, height})); }
    Widget Scale(float factor) const { return After(object.SetScale(factor)); }
    Widget Turn(float degrees) const { return After(object.SetLocalRotation(degrees)); }
    Widget Hidden() const { return After(object.SetActive(false)); }
    // Adds a component, such as one of Motion.h.
    template <class C, class... Args>
    Widget With(Args... args) const {
        return After(object.template Add<C>(args...));
    }

    Widget Tint(Color color) const requires std::derived_from<T, Drawable> { return After(main.color = color); }
    Widget AlignLeft() const requires std::same_as<T, Text> { return After(main.style.align = Align::Left); }
    Widget AlignRight() const requires std::same_as<T, Text> { return After(main.style.align = Align::Right); }
    Widget AlignTop() const requires std::same_as<T, Text> {
        return After(main.style.verticalAlign = VerticalAlign::Top);
    }
    Widget FontSize(float size) const requires std::same_as<T, Text> { return After(main.style.size = size); }
    // A further handler, which runs after those before it.
    Widget Then(Handler handler) const requires std::derived_from<T, Button> {
        return After(main.Bind(std::move(handler)));
    }

    // The pieces of a compound widget. Each kit function says which it has.
    Widget<Text> Label() const { return Part<Text>("Label"); }
    Widget<Image> Icon() const { return Part<Image>("Icon"); }
    // A button's picture, which sinks under the finger with all that is added to it.
    Widget<Image> Face() const { return Part<Image>("Face"); }
    // What shows while a tab or toggle is on.
    Widget<Image> Mark() const { return Part<Image>("Mark"); }
    // The parent for the rows of a list, or the pages of a pager.
    Object& Content() const { return PartOf(object, "Content"); }

private:
    template <class Result>
    Widget After(const Result&) const {
        return *this;
    }
    template <class C>
    Widget<C> Part(std::string_view name) const {
        Object& part = PartOf(object, name);
        return {part, part.Get<C>()};
    }
};

// A new child of a size, with a `T` on it.
template <class T, class... Args>
Widget<T> AddWidget(Object& parent, std::string name, Vec2 size, Args&&... args) {
    Object& object = parent.AddChild(std::move(name)).SetSize(size);
    return {object, object.Add<T>(std::forward<Args>(args)...)};
}

// A rectangle that shows nothing: a group of widgets, or a place that others refer to.
Widget<> AddNode(Object& parent, Vec2 size = {});
// A picture, fitted into `size`, or else at its own.
Widget<Image> AddPicture(Object& parent, Picture picture, Vec2 size = {}, std::string name = "Picture");
// A picture fitted into a square. With no picture it is blank, for a behaviour to fill.
Widget<Image> AddIcon(Object& parent, Picture picture, float side);

}  // namespace hf
