/*
 * Makes the surfaces that widgets lie on and the containers that arrange them. Rows, columns,
 * grids and the contents of scrolling views all come from `AddLayout`, and differ only in the
 * number of columns. Panels, shades and skies are `Touchable`, while wells and cards are not.
 */
#include "scenes/kit/Frames.h"

#include "engine/ui/Canvas.h"

namespace hf {
namespace {

Widget<Layout> AddLayout(Object& parent, std::string name, int columns, float gap) {
    const auto layout = AddWidget<Layout>(parent, std::move(name), {}, columns, Vec2{gap, gap});
    // The layout sizes itself to its children in both directions, so it is created without a size.
    layout->fitWidth = layout->fitHeight = true;
    return layout;
}

// Gives a view its clipped, growing content. A single row scrolls sideways; any other number of
// columns, such as a grid of 3, scrolls up and down.
void AddContent(ScrollView& view, int columns, float gap) {
    view.object.Add<Mask>();
    view.horizontal = columns == Layout::kRow;
    const Vec2 start = view.horizontal ? Anchor::kLeft : Anchor::kTop;
    const auto content = AddLayout(view.object, "Content", columns, gap);
    content->padding = {8.f, 8.f};
    // The anchor and the pivot are both at the starting edge, so content longer than the view
    // grows away from its first item instead of in both directions.
    content.object.SetAnchor(start).SetPivot(start);
    view.content = content;
}

}  // namespace

Widget<Image> AddPanel(Object& parent, Vec2 size) {
    return AddPicture(parent, "kit/panel", size, "Panel").With<Touchable>();
}

Widget<Image> AddWell(Object& parent, Vec2 size) { return AddPicture(parent, "kit/well", size, "Well"); }

Widget<Image> AddCard(Object& parent, Vec2 size, Hue hue) {
    return AddPicture(parent, Hued("card", hue), size, "Card");
}

Widget<Image> AddShade(Object& parent, float alpha) {
    // With no picture, the tint is a flat colour over the whole parent.
    return AddPicture(parent, {}, {}, "Shade").Fill().Tint(kBlack.WithAlpha(alpha)).With<Touchable>();
}

Widget<Image> AddSky(Object& parent) {
    const auto sky = AddPicture(parent, "title/sky", {}, "Sky").Fill().With<Touchable>().With<Opaque>();
    // Lets the picture stretch to the parent's shape, so no edge stays uncovered.
    sky->keepAspect = false;
    return sky;
}

Widget<Layout> AddRow(Object& parent, float gap) { return AddLayout(parent, "Row", Layout::kRow, gap); }
Widget<Layout> AddColumn(Object& parent, float gap) { return AddLayout(parent, "Column", Layout::kColumn, gap); }
Widget<Layout> AddGrid(Object& parent, int columns, float gap) { return AddLayout(parent, "Grid", columns, gap); }

Widget<ScrollView> AddScrollList(Object& parent, Vec2 size, int columns, float gap) {
    const auto list = AddWidget<ScrollView>(parent, "List", size);
    AddContent(list.main, columns, gap);
    return list;
}

Widget<Pager> AddPager(Object& parent, Vec2 size, float gap) {
    const auto pager = AddWidget<Pager>(parent, "Pager", size);
    // Pages are always one row, so a pager only moves sideways.
    AddContent(pager.main, Layout::kRow, gap);
    return pager;
}

}  // namespace hf
