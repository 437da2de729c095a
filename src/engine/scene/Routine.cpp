/*
 * Runs started coroutines as tasks in one shared list. A task owns its outermost routine and
 * remembers the innermost one, which is where a wait suspended it. Awaiting another routine passes
 * the task on and enters it directly, and its end leads back to the caller. `Steps` resumes the
 * tasks whose wait is over and, at the end of the frame, drops those that no longer run.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Steps.h"

namespace hf {

// A started routine. Stopping only marks it: its frames are freed between resumptions, never under running code.
struct RoutineTask {
    RoutineTask(Component& starter, Routine routine)
        : owner(starter), epoch(starter.routineEpoch), root(std::move(routine)), innermost(root.handle) {
        root.handle.promise().task = this;
    }

    // `StopAllRoutines` raises the owner's epoch, which stops the tasks started under the old one.
    bool IsRunning() const { return !ended && owner && owner->routineEpoch == epoch; }

    void Resume() {
        innermost.resume();
        if (!root.handle.done()) return;
        ended = true;
        // An exception that has come up through the whole chain is rethrown here, inside the
        // guard.
        Errors::Guard(owner.Get(), [this] { root.await_resume(); });
    }

    Ref<Component> owner;
    unsigned epoch;
    // Must stay declared before `innermost`, which is initialised from its handle.
    Routine root;
    Routine::Handle innermost;
    Wait::Kind wait = Wait::Kind::GameTime;
    double remaining = 0.0;
    std::uint64_t waitFrame = 0;
    bool ended = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;

bool TimeIsUp(RoutineTask& task) {
    if (task.wait == Wait::Kind::EndOfFrame || task.waitFrame == Time::Frame()) return false;
    // Real time advances by a fixed step, so it goes on while `Time::Delta()` is 0.
    const float delta = task.wait == Wait::Kind::RealTime ? Time::kStep : Time::Delta();
    return delta > 0.f && (task.remaining -= delta) <= kTimeSlack;
}

// Routines started during the walk wait for the next one.
template <class F>
void ResumeWhere(F isDue) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // Refers to the task and not to its slot, because a routine that starts another may make
        // the vector reallocate.
        RoutineTask& task = *tasks[i];
        if (task.IsRunning() && isDue(task)) task.Resume();
    }
}

}  // namespace

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A stopped task doesn't go on in its caller, but an error still does, so that it can be
    // caught there. Otherwise control returns to `Resume`.
    if (!promise.caller || !(promise.error || promise.task->IsRunning())) return std::noop_coroutine();
    return promise.caller;
}

Routine::Handle Routine::await_suspend(Handle caller) const noexcept {
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
}

void Routine::await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Wait::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineTask& task = *waiting.promise().task;
    task.innermost = waiting;
    task.wait = kind;
    task.remaining = seconds;
    task.waitFrame = Time::Frame();
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

RoutineHandle::operator bool() const {
    const auto locked = task.lock();
    return locked && locked->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto locked = task.lock()) locked->ended = true;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The routine is dropped unstarted, and its frame is freed with the parameter.
    if (!object.IsActiveInHierarchy()) return {};
    const auto task = std::make_shared<RoutineTask>(*this, std::move(routine));
    tasks.push_back(task);
    task->Resume();
    return RoutineHandle(task);
}

void Steps::RunRoutines() { ResumeWhere(TimeIsUp); }

void Steps::RunEndOfFrameRoutines() {
    ResumeWhere([](const RoutineTask& task) { return task.wait == Wait::Kind::EndOfFrame; });
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Steps::ClearRoutines() { tasks.clear(); }

}  // namespace hf
