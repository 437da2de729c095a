#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace hf {

struct RoutineTask;

// A coroutine that waits and resumes over frames. It does nothing until a component starts it or another routine awaits
// it. Pass its arguments by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Handle caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) const noexcept;
    void await_resume() const;

private:
    friend struct RoutineTask;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

// What a routine waits for. Any wait, even of 0, resumes on a later frame; only `EndOfFrame` can resume in this one.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind;
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
// These two go on while the time scale is 0.
inline Wait NextFrame() { return RealSeconds(0.f); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0.f}; }
// Tests the condition now and on every later frame.
Routine Until(std::function<bool()> condition);

// A started routine. An empty or finished handle tests false, and stopping it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    explicit operator bool() const;
    // A routine stopped from inside its own call chain runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

}  // namespace hf
