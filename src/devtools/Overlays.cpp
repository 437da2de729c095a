/*
 * Feeds on-screen read-outs from the frame clock and the log. A label measures the time since its
 * last draw and hands it to `CountFrame`, which rewrites the text before it is painted. The log
 * viewer copies from one ring buffer that the logger fills.
 */
#include "devtools/Overlays.h"

#include <fmt/format.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/scene/Object.h"

namespace hf {
namespace {

const std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt>& RecentLog() {
    static const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(LogViewer::kLines);
    return sink;
}

}  // namespace

void FrameTimeLabel::OnEnable() {
    Text::OnEnable();
    // Otherwise the time spent disabled would count as one long frame.
    lastDrawn.reset();
}

void FrameTimeLabel::Draw(Painter& painter) {
    const auto now = std::chrono::steady_clock::now();
    if (lastDrawn) CountFrame(std::chrono::duration<float>(now - *lastDrawn).count());
    lastDrawn = now;
    Text::Draw(painter);
}

void Vek_FPS::CountFrame(float seconds) {
    // Moves a tenth of the way to the new time: from 0, a first frame of 20 ms shows 2.0 ms and
    // 500 fps.
    deltaTime += (seconds - deltaTime) * 0.1f;
    text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.f, 1.f / deltaTime);
}

void FrameCounter::CountFrame(float seconds) {
    ++_Frame;
    time += seconds;
    if (time < INTERVAL_SEC) return;
    // The label takes the old rate before the new one is worked out, so the first interval shows
    // 0.
    text = std::to_string(int(frameRate));
    frameRate = float(_Frame) / time;
    _Frame = 0;
    time = 0.f;
}

void LogViewer::StartRecording() { spdlog::default_logger()->sinks().push_back(RecentLog()); }

void LogViewer::OnUpdate() {
    const auto recent = RecentLog()->last_raw();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->object.SetActive(i < recent.size());
        if (i >= recent.size()) continue;
        const auto message = recent[recent.size() - 1 - i].payload;
        lines[i]->text.assign(message.data(), message.size());
    }
}

void Vek_DevControl::changFlag() {
    devMode = devCount == kTaps;
    fps->SetEnabled(devMode);
    reporter->SetActive(devMode);
}

}  // namespace hf
