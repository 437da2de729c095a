/*
 * Works out world transforms and sizes on demand from the local pose, the anchors and the parent.
 * Setters mark an object and all below it dirty, and the next `World` or `Size` refreshes it,
 * after its parents. World rotation and scale aren't cached but walk up the tree at each call.
 */
#include "engine/base/Screen.h"
#include "engine/scene/Object.h"

namespace hf {

void Object::MarkDirty() {
    // Nothing below a dirty object is clean.
    if (std::exchange(dirty, true)) return;
    for (Object* child : children) child->MarkDirty();
}

Vec2 Object::AnchorPoint() const {
    // Measured from the parent's pivot: at anchor 1 in a parent 200 wide with pivot 0.5, x is (1 -
    // 0.5) * 200 = 100.
    return (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->Size();
}

void Object::Refresh() const {
    world = {heading * scale.x, Vec2{-heading.y, heading.x} * scale.y, localPosition};
    size = ownSize;
    if (parent) {
        // `Size` also refreshes a dirty parent, which makes the direct reads of `size` and `world`
        // below valid.
        if (parent->Size() != Vec2{}) {
            world.origin += AnchorPoint();
            size += (anchorMax - anchorMin) * parent->size;
        }
        world = parent->world * world;
    }
    dirty = false;
}

Object& Object::SetPosition(Vec2 value) {
    // Undoes `Refresh`: first the parent's transform, then the anchor offset.
    return SetLocalPosition(parent ? parent->World().InversePoint(value) - AnchorPoint() : value);
}

Object& Object::SetLocalPosition(Vec2 value) {
    if (std::exchange(localPosition, value) != value) MarkDirty();
    return *this;
}

namespace {

// Under a mirrored parent, angles run the other way.
float TurnSense(const Object& parent) {
    const Vec2 scale = parent.WorldScale();
    return scale.x * scale.y < 0.f ? -1.f : 1.f;
}

}  // namespace

float Object::Rotation() const {
    // A local 30 under an unrotated, mirrored parent reads as -30.
    return parent ? parent->Rotation() + TurnSense(*parent) * localRotation : localRotation;
}

Object& Object::SetRotation(float degrees) {
    return SetLocalRotation(parent ? (degrees - parent->Rotation()) * TurnSense(*parent) : degrees);
}

Object& Object::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) == degrees) return *this;
    // `Refresh` takes the axes from `heading`, so it must change along with the angle.
    heading = Direction(degrees);
    MarkDirty();
    return *this;
}

Object& Object::SetScale(Vec2 value) {
    if (std::exchange(scale, value) != value) MarkDirty();
    return *this;
}

Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

Object& Object::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return *this;
    anchorMin = min;
    anchorMax = max;
    MarkDirty();
    return *this;
}

Object& Object::Stretch(float left, float top, float right, float bottom) {
    // Negative sizes take the margins off the span: 10 and 20 in a parent 100 wide give -30, so a
    // width of 70.
    SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight).SetSize({-left - right, -top - bottom});
    return SetLocalPosition(Vec2{left, bottom} + ownSize * pivot);
}

Object& Object::SetPivot(Vec2 value) {
    pivot = value;
    MarkDirty();
    return *this;
}

Object& Object::SetSize(Vec2 value) {
    if (std::exchange(ownSize, value) != value) MarkDirty();
    return *this;
}

float Object::PictureUnit() const {
    if (pictureUnit > 0.f) return pictureUnit;
    return parent ? parent->PictureUnit() : 1.f / Screen::kCanvasUnitsPerWorldUnit;
}

}  // namespace hf
