/*
 * Drives the application step by step and records what each step and frame costs. Step is the
 * centre: it runs the hooks, steps the game and, if every frame is drawn, draws and presents it.
 * Waiting and the finger's gestures all advance the game through Step, so hooks and measures see
 * them too. The display is opened on first need.
 */
#include "Session.h"

#include <SDL.h>

#include <ctime>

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

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

}  // namespace

Session::Session(Application::Setup setup, int windowWidth, int windowHeight, bool inWindow)
    : application(std::move(setup)),
      viewport(Viewport::In(windowWidth, windowHeight)),
      width(windowWidth),
      height(windowHeight),
      windowed(inWindow) {
    Screen::size = viewport.Size();
}

void Session::Step() {
    if (!application.HasStarted()) throw Mistake("the game is not running: use start first");
    // Hooks come first, so input that they feed is there for the step that follows.
    for (const auto& [name, act] : beforeStep) act();
    if (!drawsEveryFrame) {
        measures.stepMs.push_back(Milliseconds([this] { application.Step(); }));
        return;
    }
    // Opening the window is the start-up's cost, not the frame's.
    OpenDisplay();
    const double cpuBefore = CpuMilliseconds();
    measures.frameMs.push_back(Milliseconds([this] {
        // The inner timing nests in the outer one: a frame's time includes its step's time.
        measures.stepMs.push_back(Milliseconds([this] { application.Step(); }));
        Draw().Present();
    }));
    measures.frameCpuMs.push_back(CpuMilliseconds() - cpuBefore);
    // Draw has just set `drawnFront`, so this must come after it.
    measures.frameCpuMsBy[drawnFront].push_back(measures.frameCpuMs.back());
}

void Session::Wait(float seconds) {
    // Sixty steps make a second, and a part of a step counts as a whole one. The slack comes off
    // first, so that rounding error in a float does not add a step: 0.5 s is meant to take 30, not
    // 31.
    for (auto steps = std::llround(std::ceil((seconds - kTimeSlack) * 60.0)); steps > 0; --steps) Step();
}

float Session::Seconds() const { return Time::RealNow(); }

void Session::OpenDisplay() {
    if (display) return;
    if (!windowed) {
        display = Display::Offscreen(width, height);
        return;
    }
    // Frames are timed by what they cost, not by the display's pace.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    display = Display::OnDesktop("Henfall", width, height, false);
}

Renderer& Session::Draw() {
    OpenDisplay();
    if (windowed) {
        // Nothing here reads the window's events; they are dropped so that they do not pile up.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    measures.drawMs.push_back(Milliseconds([this] { display->Draw(); }));
    const Renderer& renderer = display->GetRenderer();
    measures.drawCalls = std::max(measures.drawCalls, renderer.DrawCalls());
    measures.screensCovered.push_back(renderer.ScreensCovered());
    // Next counts frames and notes newly opened screens, so it is called once for each drawing.
    drawnFront = front.Next();
    measures.screensCoveredBy[drawnFront].push_back(renderer.ScreensCovered());
    measures.textureBytes = std::max(measures.textureBytes, renderer.TextureBytes());
    if (measures.renderer.empty()) measures.renderer = renderer.Name();
    return display->GetRenderer();
}

void Session::Touch(Vec2 pixel) {
    // A finger that is still down is lifted first, in a step of its own, so this touch then takes
    // two steps.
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
    // The exchange clears the flag as it reads it, so a second lift sends no second release.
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
    // Lifts without stepping, so the game is paused before it steps again.
    LiftFinger();
    if (minimise) application.NoteMinimised();
    application.SetPaused(true);
    application.SetPaused(false);
    Step();
}

// Bytes that are not valid UTF-8 become replacement characters, where the library's default would
// throw.
std::string Show(const Answer& value) { return value.dump(-1, ' ', false, Answer::error_handler_t::replace); }

}  // namespace hf::playtest
