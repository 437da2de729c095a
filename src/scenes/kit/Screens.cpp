/*
 * Dresses a form that is already on its screen, as a popup or a page, and hands back the body,
 * title and close button. The `AddPopup` and `AddPage` templates create the form first and then
 * call in here. Either way the third part is bound to the form's `Close`.
 */
#include "scenes/kit/Screens.h"

#include "scenes/kit/Frames.h"
#include "scenes/kit/Motion.h"

namespace hf {
namespace {

constexpr float kHeaderHeight = 190.f;

}  // namespace

void AddBackdrop(FormBase& form) { form.imgFrameBlack = AddShade(form.object, 240.f / 255.f); }

Widget<> AddSpringingNode(FormBase& form, Vec2 size) {
    const auto node = AddNode(form.object, size);
    PopIn& motion = node.object.Add<PopIn>();
    form.fadingOut.Connect(motion, [&motion] { motion.Leave(); });
    return node;
}

ScreenParts DressPopup(FormBase& form, const Words& title, Vec2 size, Hue hue) {
    AddBackdrop(form);
    const auto frame = AddSpringingNode(form, size);
    AddPanel(frame, size);
    const auto body = AddNode(frame).Fill();
    // Centred on the panel's top edge, with at least 30 units free on each side: a panel 580 wide
    // gets a ribbon of 520.
    const auto ribbon = AddRibbon(frame, title, hue, std::min(size.x - 60.f, 600.f)).Top(0.f, 0.f);
    const auto close = AddPictureButton(frame, "kit/close", OP(form, Close), {84.f, 84.f});
    return {body, ribbon.Label(), close.Pin(Anchor::kTopRight, -16.f, -16.f)};
}

ScreenParts DressPage(FormBase& form, const Words& title, bool opaque) {
    if (opaque) AddSky(form.object);
    const auto body = AddNode(form.object).Fill(0.f, kHeaderHeight);
    const auto header = AddPicture(form.object, "kit/header", {720.f, kHeaderHeight}).Top(0.f, kHeaderHeight / 2.f);
    const auto back = AddIconButton(header, Hue::Blue, "icons/back", OP(form, Close)).Bottom(-300.f, 58.f);
    return {body, AddLabel(header, title, Style::Title, {480.f, 0.f}).Bottom(0.f, 58.f), back};
}

}  // namespace hf
