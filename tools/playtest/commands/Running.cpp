#include <csignal>
#include <cstdio>

#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"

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

// As a power cut would: what the game has not yet saved is lost.
const Command crash("crash SECONDS", [](Session& session, const Words& words) {
    session.beforeStep["crash"] = [left = std::llround(words.Seconds(0) * 60.0)]() mutable {
        if (left-- > 0) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    };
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

}  // namespace
}  // namespace hf::playtest
