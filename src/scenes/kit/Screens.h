#pragma once

#include "core/screens/FormBase.h"
#include "scenes/Stage.h"
#include "scenes/kit/Buttons.h"

// The three kinds of screen. Each is hidden at first, but created with the scene, so that others may call it.
namespace hf {

// A bare screen as large as `parent`, with nothing on it.
template <class Form>
Form& AddScreen(Object& parent) {
    Object& screen = parent.AddChild(ClassName(typeid(Form))).Stretch().SetActive(false);
    screen.createAtLoad = true;
    return screen.Add<Form>();
}

template <class Form>
Form& AddScreen(Stage& stage) {
    return AddScreen<Form>(stage.screens);
}

// Gives a screen the dark backdrop that fades when it closes.
void AddBackdrop(FormBase& form);
// A node on the screen that springs open with it, and shrinks away when it fades out.
Widget<> AddSpringingNode(FormBase& form, Vec2 size = {});

// What `AddPopup` and `AddPage` put on a screen.
struct ScreenParts {
    // The parent of the screen's own widgets.
    Widget<> body;
    Widget<Text> title;
    // Bound to the screen's `Close`. Hide it or replace its handlers where the way out is another.
    Widget<Button> close;
};

ScreenParts DressPopup(FormBase& form, const Words& title, Vec2 size, Hue hue);
ScreenParts DressPage(FormBase& form, const Words& title, bool opaque);

template <class Form>
struct DressedScreen {
    Form& form;
    Widget<> body;
    Widget<Text> title;
    Widget<Button> close;
};

// A panel over a backdrop, with its title on a ribbon that covers the top 60 units.
template <class Form>
DressedScreen<Form> AddPopup(Stage& stage, const Words& title, Vec2 size, Hue hue = Hue::Red) {
    Form& form = AddScreen<Form>(stage);
    const ScreenParts parts = DressPopup(form, title, size, hue);
    return {form, parts.body, parts.title, parts.close};
}

// A whole screen. Its header leaves room for the currency bar, and holds a back button and the title; the body is what
// lies below, at least 720 x 1090. Unless it is `opaque`, the world shows through.
template <class Form>
DressedScreen<Form> AddPage(Stage& stage, const Words& title, bool opaque = true) {
    Form& form = AddScreen<Form>(stage);
    const ScreenParts parts = DressPage(form, title, opaque);
    return {form, parts.body, parts.title, parts.close};
}

}  // namespace hf
