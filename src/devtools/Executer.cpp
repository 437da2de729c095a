/*
 * Schedules callbacks as routines on a script, after a delay or once a condition holds. The
 * overloads that take a callback start `CallAfter`, which waits and then calls; those that take a
 * name look it up and pass a copy of its callback to them. The returned handle can stop the run.
 * `RUN` starts samples of the delayed kind when it is created.
 */
#include "devtools/Executer.h"

#include <spdlog/spdlog.h>

namespace hf::Deferred {
namespace {

// Wraps the delay in a routine, which `CallAfter` can take as its wait.
Routine Pause(float seconds) { co_await Seconds(seconds); }

// Everything is taken by value, because the routine goes on after its caller's arguments are gone.
Routine CallAfter(Routine wait, Ref<Component> script, Call call, Parameters parameters) {
    co_await wait;
    // Tested after the wait, so what counts is whether the script is enabled at the moment of the
    // call.
    if (script->IsEnabled()) call(parameters);
}

}  // namespace

InvokeId Executer::DelayExecute(float DelayInSeconds, Call lambda, Parameters parameters) const {
    return script->StartRoutine(CallAfter(Pause(DelayInSeconds), script, std::move(lambda), std::move(parameters)));
}

InvokeId Executer::ConditionExecute(std::function<bool()> condition, Call lambda, Parameters parameters) const {
    return script->StartRoutine(
        CallAfter(Until(std::move(condition)), script, std::move(lambda), std::move(parameters)));
}

std::optional<InvokeId> Executer::DelayExecute(float DelayInSeconds, const std::string& methodName,
                                               Parameters parameters) const {
    // `at` would throw for an unknown name, so the name is tested first.
    if (!methods.contains(methodName)) return {};
    return DelayExecute(DelayInSeconds, methods.at(methodName), std::move(parameters));
}

std::optional<InvokeId> Executer::ConditionExecute(std::function<bool()> condition, const std::string& methodName,
                                                   Parameters parameters) const {
    if (!methods.contains(methodName)) return {};
    return ConditionExecute(std::move(condition), methods.at(methodName), std::move(parameters));
}

void RUN::OnCreate() {
    using std::any_cast;
    std::map<std::string, Call> methods;
    methods["after2seconds"] = [](const Parameters&) { after2seconds(); };
    methods["afterXseconds"] = [](const Parameters& p) { afterXseconds(any_cast<int>(p.at(0))); };
    // `any_cast` needs the exact stored type. A string literal is stored as `const char*`, so
    // asking for a `std::string` would throw; the conversion happens in the call to `afterXY`.
    methods["afterXY"] = [](const Parameters& p) { afterXY(any_cast<int>(p.at(0)), any_cast<const char*>(p.at(1))); };
    // This may go out of scope before the runs end, since each run holds its own reference to the
    // script and its own callback.
    const Executer executer(*this, std::move(methods));

    executer.DelayExecute(2.f, [](const Parameters&) { spdlog::info("after 2 seconds"); });
    executer.DelayExecute(2.f, [](const Parameters& p) { spdlog::info("{}", any_cast<const char*>(p.at(0))); },
                          {"after 2 seconds + params"});
    executer.DelayExecute(2.f, "after2seconds");
    executer.DelayExecute(2.f, "afterXseconds", {std::any(2)});
    executer.DelayExecute(2.f, "afterXY", {2, " seconds"});
}

void RUN::after2seconds() { spdlog::info("after 2 seconds"); }

void RUN::afterXseconds(int seconds) { spdlog::info("after{}seconds", seconds); }

void RUN::afterXY(int amount, const std::string& unit) { spdlog::info("after {}{}", amount, unit); }

}  // namespace hf::Deferred
