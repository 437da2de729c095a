/*
 * Makes the kit's buttons, which all come from `AddPictureButton`: a `ClickingButton` with a face
 * that fills it and a bound handler. The other functions choose the face's picture and put icons
 * and words on that face, not on the button. Sizes of icons and captions are worked out from the
 * button's size, so callers give only the latter.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>

#include "core/sound/SoundAndMusicController.h"

namespace hf {
namespace {

// A button's picture has a lip at the bottom, so its middle looks this much higher.
constexpr float kLift = 4.f;

// A handler that plays the click too only restarts it, so it is never heard twice.
class ClickingButton : public Button {
public:
    // The click needs a real tap on a button that is interactable and responds, and is skipped
    // when there is no sound controller. The state is checked before the base class handles the
    // release, which it does in every case.
    void OnRelease(bool isTap) override {
        const auto sounds = SoundAndMusicController::Instance();
        if (sounds && isTap && interactable && Responds()) sounds->PlaySound(Sfx::kClick);
        Button::OnRelease(isTap);
    }
};

// The font is half the box's height, held between 24 and 64. A button 120 high has a box of 102
// and so a font of 51.
Widget<Text> AddCaption(Object& face, const Words& words, Vec2 box) {
    return AddLabel(face, words, Style::Heading, box).FontSize(std::clamp(box.y * 0.5f, 24.f, 64.f));
}

}  // namespace

Widget<Button> AddPictureButton(Object& parent, Picture picture, Handler onTap, Vec2 size) {
    const auto button = AddWidget<ClickingButton>(parent, "Button", size);
    const auto face = AddPicture(button, picture, size, "Face").Fill();
    // Without a picture the face is made clear but kept, so the button still has a `Face` for its
    // children.
    if (!picture) face.Tint(kClear);
    button->face = face;
    button->Bind(std::move(onTap));
    // Repacked because callers get a plain `Widget<Button>`, not the private `ClickingButton`.
    return {button.object, button.main};
}

Widget<Button> AddButton(Object& parent, Hue hue, const Words& words, Handler onTap, Vec2 size) {
    const auto button = AddPictureButton(parent, Hued("button", hue), std::move(onTap), size);
    AddCaption(button.Face(), words, size - Vec2{32.f, 18.f}).At(0.f, kLift);
    return button;
}

Widget<Button> AddButton(Object& parent, Hue hue, Picture icon, const Words& words, Handler onTap, Vec2 size) {
    const auto button = AddPictureButton(parent, Hued("button", hue), std::move(onTap), size);
    // For a button of 420 by 100 the icon is 62 wide and spans 16 to 78 from the left. The caption
    // is 322 wide and moved right by 33, so it spans 82 to 404 and leaves 16 at the right.
    const float side = size.y * 0.62f;
    AddIcon(button.Face(), icon, side).Pin(Anchor::kLeft, 16.f + side / 2.f, kLift);
    AddCaption(button.Face(), words, size - Vec2{side + 36.f, 18.f}).At(side / 2.f + 2.f, kLift);
    return button;
}

Widget<Button> AddIconButton(Object& parent, Hue hue, Picture icon, Handler onTap, float side) {
    const auto button = AddPictureButton(parent, Hued("button", hue), std::move(onTap), {side, side});
    AddIcon(button.Face(), icon, side * 0.64f).At(0.f, kLift);
    return button;
}

Widget<Button> AddTile(Object& parent, Picture icon, const Words& words, Handler onTap, Vec2 size) {
    const auto tile = AddPictureButton(parent, Hued("button", Hue::Indigo), std::move(onTap), size);
    // The smaller side decides, after room is kept for the label: a tile of 188 by 176 gets an
    // icon of min(156, 120) = 120.
    AddIcon(tile.Face(), icon, std::min(size.x - 32.f, size.y - 56.f)).At(0.f, 19.f);
    AddLabel(tile.Face(), words, Style::Caption, {size.x - 12.f, 36.f}).Tint(kWhite).Bottom(0.f, 31.f);
    return tile;
}

Widget<Button> AddTab(Object& parent, const Words& words, Handler onTap, Vec2 size) {
    const auto tab = AddPictureButton(parent, Hued("button", Hue::Indigo), std::move(onTap), size);
    // Hidden until a behaviour shows it, and added before the caption so that the words stay on
    // top.
    AddPicture(tab.Face(), Hued("button", Hue::Blue), size, "Mark").Fill().Hidden();
    // A fixed font replaces the one derived from the height, so that tabs of different heights
    // match.
    AddCaption(tab.Face(), words, size - Vec2{20.f, 18.f}).FontSize(28.f).At(0.f, kLift);
    return tab;
}

Widget<Button> AddLink(Object& parent, const Words& words, Handler onTap, float width) {
    const auto link = AddPictureButton(parent, {}, std::move(onTap), {width, 80.f});
    AddLabel(link.Face(), words, Style::Body, {width, 0.f}).FontSize(28.f).Tint(kSkyText);
    // The line is half the link's width, whatever the length of the words.
    AddPicture(link.Face(), {}, {width * 0.5f, 3.f}).Tint(kSkyText.WithAlpha(0.45f)).At(0.f, -22.f);
    return link;
}

}  // namespace hf
