/*
 * Groups the active children into rows, sizes the object to them if asked, and then places each
 * child. Inner layouts are applied first, because the rows are measured from the children's own
 * sizes.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Object.h"

namespace hf {
namespace {

struct Row {
    std::vector<Object*> children;
    Vec2 size{};
};

std::vector<Row> RowsOf(const Object& parent, int columns, float gap) {
    std::vector<Row> rows;
    for (Object* child : parent.ChildrenInPlace()) {
        if (!child->IsActive()) continue;
        // With `columns` at 0 a started row never matches, since it already holds a child, so
        // everything stays in one row.
        if (rows.empty() || std::ssize(rows.back().children) == columns) rows.emplace_back();
        Row& row = rows.back();
        row.size = {row.size.x + (row.children.empty() ? 0.f : gap) + child->OwnSize().x,
                    glm::max(row.size.y, child->OwnSize().y)};
        row.children.push_back(child);
    }
    return rows;
}

}  // namespace

void Layout::Apply() {
    // A child that sizes itself to its own children must do so first, or it would be placed a frame late.
    for (const Object* child : object.ChildrenInPlace()) {
        if (auto* inner = child->IsActive() ? child->Find<Layout>() : nullptr) inner->Apply();
    }
    const std::vector<Row> rows = RowsOf(object, columns, spacing.x);
    // Starting one gap below zero cancels the extra gap added by the loop: rows of 40 and 60 with
    // a gap of 10 give 110.
    Vec2 whole{0.f, rows.empty() ? 0.f : -spacing.y};
    for (const Row& row : rows) whole = {glm::max(whole.x, row.size.x), whole.y + row.size.y + spacing.y};
    const Vec2 padded = whole + 2.f * padding;
    object.SetSize({fitWidth ? padded.x : object.OwnSize().x, fitHeight ? padded.y : object.OwnSize().y});

    // Measured from the middle of the rectangle, where the children are anchored.
    const Vec2 corner = (object.Size() - padded) * (alignment - 0.5f) - whole / 2.f;
    // `corner` is the block's bottom left and y grows upwards, so rows are laid from the top edge
    // down.
    float top = corner.y + whole.y;
    for (const Row& row : rows) {
        float left = corner.x + (whole.x - row.size.x) * alignment.x;
        for (Object* child : row.children) {
            const Vec2 size = child->OwnSize();
            // Centres the child in its row's height.
            const Vec2 bottomLeft{left, top - (row.size.y + size.y) / 2.f};
            // The local position places the pivot, not the corner.
            child->SetAnchor(Anchor::kCentre).SetLocalPosition(bottomLeft + size * child->Pivot());
            left += size.x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

}  // namespace hf
