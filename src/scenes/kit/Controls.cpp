/*
 * Assembles the controls that take a value out of simpler kit widgets. Each function makes the
 * control, builds its parts as children and then stores those parts in the control's fields,
 * through which the engine's class reaches them. The controls share one height.
 */
#include "scenes/kit/Controls.h"

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Displays.h"
#include "scenes/kit/Frames.h"

namespace hf {
namespace {

constexpr float kHeight = 80.f;

}  // namespace

Widget<Slider> AddSlider(Object& parent, float width) {
    const auto slider = AddWidget<Slider>(parent, "Slider", {width, kHeight});
    // The bar is inset by 5 at each side of its track, so 10 more in width makes the bar itself
    // exactly as long as the slider.
    slider->fill = AddProgressBar(slider, {width + 10.f, 36.f}, Hue::Blue);
    slider->knob = AddPicture(slider, "kit/knob");
    return slider;
}

Widget<Toggle> AddToggle(Object& parent) {
    const auto toggle = AddWidget<Toggle>(parent, "Toggle", {kHeight, kHeight});
    const auto face = AddPicture(toggle, "kit/well", {64.f, 64.f}, "Face");
    toggle->face = face;
    // A child of the face, so it moves and hides along with it.
    toggle->mark = AddPicture(face, "icons/tick", {60.f, 60.f}, "Mark");
    return toggle;
}

Widget<Dropdown> AddDropdown(Object& parent, std::vector<std::string> options, float width) {
    const auto dropdown = AddWidget<Dropdown>(parent, "Dropdown", {width, kHeight});
    const auto head = AddButton(dropdown, Hue::Blue, {}, OP(dropdown.main, ToggleList), {width, kHeight});
    // The caption is narrowed and moved left for the arrow. At a width of 360 it ends 67 from the
    // right edge, and the arrow begins 58 from it.
    dropdown->caption = head.Label().Size(width - 90.f, 60.f).At(-22.f, 4.f);
    AddIcon(head.Face(), "icons/down", 36.f).Pin(Anchor::kRight, -40.f, 4.f);

    // Each row counts with its gap, plus 28 for the frame: three options give 3 x 84 + 28 = 280.
    // Placing the centre half of that below the bottom edge makes the list hang directly under the
    // head.
    const float listHeight = float(options.size()) * (kHeight + 4.f) + 28.f;
    const auto list = AddPanel(dropdown, {width + 12.f, listHeight}).Bottom(0.f, -listHeight / 2.f).Hidden();
    const auto rows = AddColumn(list, 4.f);
    for (int i = 0; i < int(options.size()); ++i) {
        // A row passes on its index, so the rows must keep the order of `options`.
        AddButton(rows, Hue::Indigo, Plain(options[std::size_t(i)]), OP(dropdown.main, Choose, i),
                  {width - 24.f, kHeight});
    }
    dropdown->list = list;
    // Moved only now, since the height and the rows above still read the vector.
    dropdown->options = std::move(options);
    return dropdown;
}

Widget<TextField> AddTextField(Object& parent, const Words& placeholder, float width) {
    const auto field = AddWidget<TextField>(parent, "TextField", {width, kHeight});
    AddWell(field, {width, 68.f});
    // The text and the placeholder have the same width and alignment, so typed words start where
    // the placeholder did.
    field->label = AddLabel(field, {}, Style::Body, {width - 36.f, 0.f}).AlignLeft();
    field->placeholder = AddLabel(field, placeholder, Style::Small, {width - 36.f, 0.f}).AlignLeft();
    return field;
}

}  // namespace hf
