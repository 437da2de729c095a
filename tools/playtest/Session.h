#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Command.h"
#include "Script.h"
#include "Widgets.h"
#include "app/Application.h"
#include "engine/draw/Display.h"

namespace hf::playtest {

// The game under test, and the hand that plays it. Positions are viewport pixels, y up, as the game sees them.
class Session {
public:
    // Since the last `stats`.
    struct Measures {
        std::vector<double> stepMs, drawMs;
        // Of each step that was drawn, with its drawing and showing: the time and the CPU time of all threads.
        std::vector<double> frameMs, frameCpuMs;
        int drawCalls = 0;                   // The most in one frame.
        std::vector<double> screensCovered;  // Of each drawn frame.
        std::map<FrontScreen::Front, std::vector<double>> screensCoveredBy;
        // Of each frame stepped and drawn, by the screen in front.
        std::map<FrontScreen::Front, std::vector<double>> frameCpuMsBy;
        std::size_t textureBytes = 0;  // The most in one frame.
        std::string renderer;          // Empty if nothing was drawn.
        int errorsBefore = 0;
    };

    // In a window on the desktop when `windowed`, and else with none.
    Session(Application::Setup setup, int windowWidth, int windowHeight, bool windowed = false);

    Application application;
    const Viewport viewport;
    Script script;
    Measures measures;
    bool drawsEveryFrame = false;
    // Set by `restart`: this process ends, and a new one goes on with the script, so much later by the calendar.
    bool wantsRestart = false;
    std::chrono::microseconds closedFor{};
    // Set by the runner: a new process goes on with the script's pending lines at once, and this one ends without
    // closing the game, as a power cut would end it.
    std::function<void()> resume;
    // These run before every step, by name. One that steers feeds `Input` itself, and must not step.
    std::map<std::string, std::function<void()>> beforeStep;

    // Stepping throws before `start`.
    void Step();
    void Wait(float seconds);
    // Real time, as the game counts it.
    float Seconds() const;
    Renderer& Draw();

    // Each takes one step, and a tap two.
    void Touch(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void Tap(Vec2 pixel);
    // The window loses the focus, or is minimised, and comes back.
    void LeaveAndReturn(bool minimise);

private:
    void OpenDisplay();
    void LiftFinger();

    const int width, height;
    const bool windowed;
    std::unique_ptr<Display> display;  // Made when something is first drawn.
    FrontScreen front;
    FrontScreen::Front drawnFront;  // Of the frame drawn last.
    bool fingerDown = false;
};

// JSON on one line, whatever bytes its texts hold.
std::string Show(const Answer& value);

}  // namespace hf::playtest
