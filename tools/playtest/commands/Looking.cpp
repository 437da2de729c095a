/*
 * Reports what the screen shows: lists of buttons and labels, a failure when a label overflows, or
 * a PNG picture. The label commands share Text::Overflows: texts lists its result for each visible
 * label, while fits fails on it.
 */
#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hf::playtest {
namespace {

const Command buttons("buttons", [](Session& session, const Words&) {
    Answer list = Answer::array();
    for (const auto& [button, pixel] : ReachableButtons()) {
        // Back to window coordinates, the kind tap takes, so a listed x and y can be passed
        // straight to it.
        const Vec2 at = glm::round(session.viewport.ToWindow(pixel));
        const auto add = [&](const std::string& name) {
            list.push_back({{"name", name}, {"x", int(at.x)}, {"y", int(at.y)}});
        };
        // A button with two handlers is listed twice at the same point; one with none goes by its
        // object's name.
        for (const Handler& handler : button->handlers) add(handler.name);
        if (button->handlers.empty()) add(button->object.name);
    }
    return Answer{{"buttons", list}};
});

const Command texts("texts", [](Session&, const Words&) {
    Answer list = Answer::array();
    for (const Text* label : VisibleLabels()) {
        list.push_back({{"text", WithoutTags(label->text)}, {"overflows", label->Overflows()}});
    }
    return Answer{{"texts", list}};
});

const Command fits("fits", [](Session&, const Words&) {
    std::string faults;
    // Gathers every overflowing label before failing, so one run names them all.
    for (const Text* label : VisibleLabels()) {
        if (!label->Overflows()) continue;
        faults += (faults.empty() ? "'" : "; '") + label->text + "' overflows " + label->object.Describe();
    }
    if (!faults.empty()) throw std::runtime_error(faults);
    return Answer{};
});

const Command shot("shot FILE.png", [](Session& session, const Words& words) {
    session.Draw().Capture().SavePng(words.Text(0));
    return Answer{};
});

const Command draw("draw on|off", [](Session& session, const Words& words) {
    session.drawsEveryFrame = words.Choice(0, {"off", "on"}) == 1;
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
