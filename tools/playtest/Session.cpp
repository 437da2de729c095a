#include "Session.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace hf::playtest {
namespace {

constexpr int kFinger = 0;

template <class Work>
double Milliseconds(Work work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace

Session::Session(Application::Setup setup, int windowWidth, int windowHeight)
    : application(std::move(setup)),
      viewport(Viewport::In(windowWidth, windowHeight)),
      width(windowWidth),
      height(windowHeight) {
    Screen::size = viewport.Size();
}

void Session::Step() {
    if (!application.HasStarted()) throw Mistake("the game is not running: use start first");
    for (const auto& [name, act] : beforeStep) act();
    measures.stepMs.push_back(Milliseconds([this] { application.Step(); }));
    if (drawsEveryFrame) Draw().Present();
}

void Session::Wait(float seconds) {
    for (auto steps = std::llround(std::ceil((seconds - kTimeSlack) * 60.0)); steps > 0; --steps) Step();
}

float Session::Seconds() const { return Time::RealNow(); }

Renderer& Session::Draw() {
    if (!display) display = Display::Offscreen(width, height);
    measures.drawMs.push_back(Milliseconds([this] { display->Draw(); }));
    measures.drawCalls = std::max(measures.drawCalls, display->GetRenderer().DrawCalls());
    return display->GetRenderer();
}

void Session::Touch(Vec2 pixel) {
    if (fingerDown) Release();
    fingerDown = true;
    Input::Press(kFinger, pixel);
    Step();
}

void Session::Move(Vec2 pixel) {
    if (!fingerDown) throw std::runtime_error("no finger is down");
    Input::Move(kFinger, pixel);
    Step();
}

void Session::LiftFinger() {
    if (std::exchange(fingerDown, false)) Input::Release(kFinger);
}

void Session::Release() {
    LiftFinger();
    Step();
}

void Session::Tap(Vec2 pixel) {
    Touch(pixel);
    Release();
}

void Session::LeaveAndReturn(bool minimise) {
    LiftFinger();
    if (minimise) application.NoteMinimised();
    application.SetPaused(true);
    application.SetPaused(false);
    Step();
}

std::string Show(const Answer& value) { return value.dump(-1, ' ', false, Answer::error_handler_t::replace); }

}  // namespace hf::playtest
