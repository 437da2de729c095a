/*
 * Turns script words into a player's input: touches, drags, the wheel, button presses and typing.
 * Positions come in window coordinates, and PixelOf converts them through the session's viewport
 * before they are used. A drag is written as touch, then move lines, then release.
 */
#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"

namespace hf::playtest {
namespace {

Vec2 PixelOf(const Session& session, const Words& words) {
    return session.viewport.FromWindow({words.Number(0), words.Number(1)});
}

const Command touch("touch X Y", [](Session& session, const Words& words) {
    session.Touch(PixelOf(session, words));
    return Answer{};
});

const Command move("move X Y", [](Session& session, const Words& words) {
    session.Move(PixelOf(session, words));
    return Answer{};
});

const Command release("release", [](Session& session, const Words&) {
    session.Release();
    return Answer{};
});

const Command tap("tap X Y", [](Session& session, const Words& words) {
    session.Tap(PixelOf(session, words));
    return Answer{};
});

const Command wheel("wheel X Y NOTCHES", [](Session& session, const Words& words) {
    Input::TurnWheel(words.Number(2), PixelOf(session, words));
    // Wheel and type hand their input over without the session, so they call Step themselves.
    session.Step();
    return Answer{};
});

const Command press("press Class.Operation[:ARG]", [](Session& session, const Words& words) {
    Press(session, words.Text(0));
    return Answer{};
});

const Command type("type [TEXT...]", [](Session& session, const Words& words) {
    TextField* field = TextField::Focused();
    if (!field) throw std::runtime_error("no text field has the focus");
    std::string text;
    // Words are joined by one space, so "type a b" enters "a b"; with no words the text entered is
    // empty.
    for (std::size_t i = 0; i < words.Count(); ++i) text += (i > 0 ? " " : "") + words.Text(i);
    field->Enter(text);
    session.Step();
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
