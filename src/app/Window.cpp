/*
 * Opens the desktop window and drives the game from it: each turn of the loop drains SDL's events,
 * asks the pacer how many steps are due, makes them and draws once. Mouse and touch share one set
 * of finger slots, so the game sees a single kind of press. The viewport taken before the steps
 * serves both the drawing and the mapping of later pointer positions. Losing focus lifts every
 * held finger and pauses the application, and the loop then sleeps until an event comes.
 */
#include "app/Window.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "app/Application.h"
#include "app/Pacer.h"
#include "engine/base/Quit.h"
#include "engine/base/Screen.h"
#include "engine/draw/Picture.h"
#include "engine/draw/PictureData.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"

namespace hf {
namespace {

// The mouse presses as finger 0, a slot that a touch may also hold. HandleMouse and HandleFinger
// each yield to the other's hold on it.
constexpr int kMouseFinger = 0;
constexpr std::size_t kMostFingers = 10;

void SetIcon(SDL_Window* window) {
    const PictureData& icon = *Picture("window/icon").Baked();
    const BakedImage& image = icon.baked.images.front();
    auto pixels = icon.ReadPixels(0);
    // The surface borrows the pixels instead of copying them, so they must outlive it. SDL keeps
    // its own copy for the icon, which lets both go when this returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.PaddedWidth(), image.PaddedHeight(),
                                                              32, image.PaddedWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(int width, int height, bool fullscreen) : fingers(kMostFingers) {
    // Without the first two hints SDL would also report a touch as a mouse press, or the reverse,
    // and one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    display = Display::OnDesktop("Henfall", width, height, fullscreen);
    SDL_SetWindowMinimumSize(display->Handle(), 180, 320);
    SetIcon(display->Handle());
}

void Window::ShowError(const std::string& text) const {
    // SDL returns null when no video driver is running, and the offscreen and dummy drivers have
    // no one to read a box.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Henfall cannot start", text.c_str(), display->Handle()) != 0)
        spdlog::warn("The window could not show why the game stops: {}", SDL_GetError());
}

void Window::Run(Application& application, std::chrono::steady_clock::time_point started) {
    using Clock = std::chrono::steady_clock;
    Pacer pacer;
    auto last = Clock::now();
    bool shownFirst = false;
    while (!closed && !quitRequested) {
        // Input is read right before the step that uses it, and that step is shown at once.
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, application);
        if (application.IsPaused() && !closed) {
            // Given null, SDL leaves the event in the queue, for the next turn's poll to handle.
            SDL_WaitEvent(nullptr);
            // Keeps the length of the pause from counting as lag, which would be caught up in a
            // burst of steps.
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        const Pacer::Duration elapsed = now - std::exchange(last, now);
        // The first frame takes its step at once, rather than a step's time after the start has stepped once.
        const int steps = shownFirst ? pacer.StepsAfter(elapsed) : 1;
        if (steps == 0) {
            // The pacer has already kept the elapsed time as lag. After 10 ms from no lag, this
            // sleeps for the remaining 6.7 ms of a step.
            std::this_thread::sleep_for(pacer.UntilNextStep());
            continue;
        }
        FollowSize();
        for (int i = 0; i < steps; ++i) application.Step();
        FollowTextFocus();
        display->GetRenderer().Draw(viewport);
        display->GetRenderer().Present();
        if (!shownFirst) {
            shownFirst = true;
            spdlog::info("Showed the first frame, {} ms after the start",
                         std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
        }
    }
}

// Also writes `Screen::size`, which the table check reads on its own thread, so it must not run
// before that check is finished.
void Window::FollowSize() {
    viewport = display->GetRenderer().CurrentViewport();
    Screen::size = viewport.Size();
}

// Text input brings up an input method or an on-screen keyboard, so it is on only while a field wants it.
void Window::FollowTextFocus() {
    const bool wanted = TextField::Focused() != nullptr;
    if (wanted == bool(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event, application); break;
        case SDL_RENDER_DEVICE_RESET: display->GetRenderer().Recover(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            // A release dropped during a pause leaves nothing held, as LiftFingers ran before the
            // pause began.
            if (!application.IsPaused()) HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            if (!application.IsPaused()) HandleFinger(event);
            break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) Input::PressKey(Key::Escape);
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::PressKey(Key::Backspace);
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                Input::PressKey(Key::Enter);
            break;
        default: break;
    }
}

void Window::HandleWindow(const SDL_Event& event, Application& application) {
    switch (event.window.event) {
        // Noted before the pause and even when already paused, so that the next focus gained
        // counts as a return to the game.
        case SDL_WINDOWEVENT_MINIMIZED: application.NoteMinimised(); [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST:
            LiftFingers();
            application.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetPaused(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The loop draws nothing while paused, so an uncovered or resized window is redrawn
            // here, without a step.
            if (!application.IsPaused()) break;
            FollowSize();
            display->GetRenderer().Draw(viewport);
            display->GetRenderer().Present();
            break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        Input::TurnWheel(event.wheel.preciseY, pointer);
    } else if (event.type == SDL_MOUSEMOTION) {
        pointer = ToGame(Vec2(event.motion.x, event.motion.y) / Size());
        // With no button held, a move only updates the place that the wheel will use.
        if (mouseDown) Input::Move(kMouseFinger, pointer);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Ignores a repeated press, a release whose press LiftFingers has already ended, and
        // either one while a touch holds slot 0.
        if (down == mouseDown || fingers[kMouseFinger]) return;
        mouseDown = down;
        pointer = ToGame(Vec2(event.button.x, event.button.y) / Size());
        down ? Input::Press(kMouseFinger, pointer) : Input::Release(kMouseFinger);
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const bool down = event.type == SDL_FINGERDOWN;
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // One search serves both cases: a new finger looks for an empty slot, a known one for its id.
    // Slot 0 is passed over while the mouse holds it. A finger that found no slot stays ignored
    // until it is lifted, since its id is never stored.
    const auto place = std::find(fingers.begin() + (mouseDown ? 1 : 0), fingers.end(), down ? std::nullopt : id);
    if (place == fingers.end()) return;
    const int finger = int(place - fingers.begin());
    const Vec2 position = ToGame({event.tfinger.x, event.tfinger.y});
    if (down) {
        *place = id;
        Input::Press(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Move(finger, position);
    } else {
        place->reset();
        Input::Release(finger);
    }
}

void Window::LiftFingers() {
    if (std::exchange(mouseDown, false)) Input::Release(kMouseFinger);
    // Slot 0 is not released twice: the mouse and a touch never hold it together.
    for (std::size_t finger = 0; finger < fingers.size(); ++finger) {
        if (std::exchange(fingers[finger], std::nullopt)) Input::Release(int(finger));
    }
}

// In the window's own units, which on a dense screen are larger than pixels.
Vec2 Window::Size() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(display->Handle(), &width, &height);
    return Vec2(width, height);
}

Vec2 Window::ToGame(Vec2 share) const {
    // The viewport has a margin of `left` on both sides. With a width of 540, a left of 100 and a
    // height of 960, the share (0.5, 0.5) becomes (370, 480).
    return viewport.FromWindow(share * Vec2(viewport.width + 2 * viewport.left, viewport.height));
}

}  // namespace hf
