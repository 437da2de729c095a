#include <csignal>
#include <cstdio>

#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"

namespace hf::playtest {
namespace {

constexpr const char* kCrashThatRestarts = "crash restart";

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

// As a power cut would: what the game has not yet saved is lost. With `restart`, the game is started again in a new
// process, and the script goes on after the next `crashed`.
const Command crash("crash SECONDS [restart]", [](Session& session, const Words& words) {
    const bool restarts = words.Count() > 1 && words.Choice(1, {"restart"}) == 0;
    session.beforeStep[restarts ? kCrashThatRestarts : "crash"] =
        [&session, restarts, left = std::llround(words.Seconds(0) * 60.0)]() mutable {
            if (left-- > 0) return;
            std::fflush(stdout);
            if (!restarts) std::raise(SIGKILL);
            session.script.SkipPast("crashed");
            session.resume();
        };
    return Answer{};
});

// Where the script goes on after a crash that restarts. One that has not come by here comes now.
const Command crashed("crashed", [](Session& session, const Words&) {
    if (!session.beforeStep.contains(kCrashThatRestarts))
        throw Mistake("crashed needs a crash SECONDS restart before it");
    std::fflush(stdout);
    session.resume();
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
