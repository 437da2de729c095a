#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/ui/Text.h"

namespace hf {

// Game steps have a fixed length, so these labels time the frames that are drawn.
class FrameTimeLabel : public Text {
public:
    void Draw(Painter& painter) override;
    void OnEnable() override;
    // Rewrites the label after a frame of that many seconds.
    virtual void CountFrame(float seconds) = 0;

private:
    std::optional<std::chrono::steady_clock::time_point> lastDrawn;
};

// The smoothed frame time and rate.
class Vek_FPS : public FrameTimeLabel {
public:
    void CountFrame(float seconds) override;

private:
    float deltaTime = 0.f;
};

// The frames of the second before last.
class FrameCounter : public FrameTimeLabel {
public:
    void CountFrame(float seconds) override;

private:
    static constexpr float INTERVAL_SEC = 1.f;

    int _Frame = 0;
    float time = 0.f, frameRate = 0.f;
};

// Shows the latest lines of the log, the newest first.
class LogViewer : public Component {
public:
    static constexpr int kLines = 40;

    std::vector<Ref<Text>> lines;

    // Has the default logger keep its latest lines from now on.
    static void StartRecording();
    void OnUpdate() override;
};

// Developer mode, which a hidden run of taps turns on.
class Vek_DevControl : public Component {
public:
    static constexpr int kTaps = 9;
    static inline Ref<Vek_DevControl> Current;

    Ref<Vek_FPS> fps;
    // The log viewer, with the way to the notification test.
    Ref<Object> reporter;
    bool devMode = false;

    void OnCreate() override { Current = this; }
    void GotoDevMode() { ++devCount; }
    // Turns the mode on after exactly `kTaps` taps, and off after any other number.
    void changFlag();

private:
    int devCount = 0;
};

}  // namespace hf
