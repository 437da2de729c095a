/*
 * Finds named pieces inside compound widgets, and makes the plain nodes, pictures and icons from
 * which screens are built.
 */
#include "scenes/kit/Widget.h"

#include <stdexcept>

namespace hf {
namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so a nested match in
// an earlier child wins over a direct child that comes later.
Object* FindBelow(const Object& root, std::string_view name) {
    for (Object* child : root.ChildrenInPlace()) {
        if (child->name == name) return child;
        if (Object* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Object& PartOf(Object& root, std::string_view name) {
    if (Object* part = FindBelow(root, name)) return *part;
    throw std::logic_error(root.Describe() + " has no " + std::string(name));
}

Widget<> AddNode(Object& parent, Vec2 size) {
    Object& node = parent.AddChild("Node").SetSize(size);
    return {node, node};
}

Widget<Image> AddPicture(Object& parent, Picture picture, Vec2 size, std::string name) {
    return AddWidget<Image>(parent, std::move(name), size, picture);
}

Widget<Image> AddIcon(Object& parent, Picture picture, float side) {
    return AddPicture(parent, picture ? picture : Picture("kit/nothing"), {side, side}, "Icon");
}

}  // namespace hf
