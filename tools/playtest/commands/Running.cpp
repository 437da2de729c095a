#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "engine/scene/Scene.h"

namespace hf::playtest {
namespace {

const Command start("start", [](Session& session, const Words&) {
    if (session.application.HasStarted()) throw Mistake("the game is already running: use restart");
    session.application.Start();
    return Answer{};
});

const Command restart("restart [SECONDS]", [](Session& session, const Words& words) {
    if (words.Count() > 0) session.closedFor = words.Span(0);
    session.wantsRestart = true;
    return Answer{};
});

const Command wait("wait SECONDS", [](Session& session, const Words& words) {
    session.Wait(words.Seconds(0));
    return Answer{};
});

const Command skip("skip SECONDS", [](Session&, const Words& words) {
    Clock::Advance(words.Span(0));
    return Answer{};
});

const Command leave("leave focus|minimise", [](Session& session, const Words& words) {
    session.LeaveAndReturn(words.Choice(0, {"focus", "minimise"}) == 1);
    return Answer{};
});

const Command until("until WHAT [SECONDS]", [](Session& session, const Words& words) {
    const Condition::Test test = Condition::Find(words.Text(0));
    if (!test) throw Mistake("there is no condition " + words.Text(0));
    const double limit = words.Count() > 1 ? words.Seconds(1) : 60.0;
    int steps = 0;
    for (; !test(); ++steps) {
        if (steps >= limit * 60.0) {
            throw std::runtime_error(words.Text(0) + " did not come; open screens: " + Show(OpenScreens()));
        }
        session.Step();
    }
    return Answer{{"seconds", steps / 60.0}};
});

const Condition scene([](const std::string& name) -> Condition::Test {
    const std::string prefix = "scene:";
    if (!name.starts_with(prefix)) return {};
    return [wanted = name.substr(prefix.size())] { return Scene::Name() == wanted; };
});

// A screen of a scene that is yet to come cannot be looked up, so any class name will do.
const Condition screen([](const std::string& name) -> Condition::Test {
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return {};
    return [name] { return std::ranges::count(OpenScreens(), name) > 0; };
});

const Command screens("screens", [](Session&, const Words&) { return Answer{{"screens", OpenScreens()}}; });

}  // namespace
}  // namespace hf::playtest
