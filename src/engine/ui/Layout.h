#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

// Places its object's active children side by side by their own sizes, left to right and top to bottom, at the end of
// every frame. Hidden children leave no gap.
class Layout : public Component {
public:
    static constexpr int kRow = 0, kColumn = 1;

    // `columns` is `kRow`, `kColumn`, or the width of a grid.
    explicit Layout(int columns = kRow, Vec2 spacing = {}) : columns(columns), spacing(spacing) {}

    int columns;
    Vec2 spacing;
    Vec2 padding{};
    // Where the children gather in the rectangle, and each row within the whole.
    Vec2 alignment{0.5f, 0.5f};
    // Sizes the object to its children, as a scroll view's content wants.
    bool fitWidth = false;
    bool fitHeight = false;

    // Places the children now.
    void Apply();

    void OnEnable() override { Apply(); }
    void OnLateUpdate() override { Apply(); }
};

}  // namespace hf
