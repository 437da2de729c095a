#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace hf {

// One voice, which plays one clip. Whether it plays is counted in steps and never asked of the device, so the game runs
// the same with and without sound. The time scale does not touch it.
class AudioSource : public Component {
public:
    const Clip* clip = nullptr;
    // These two also act on a clip that is playing. A muted clip runs on.
    float volume = 1.f;
    bool mute = false;
    // Takes effect at the next `Play`.
    bool loop = false;

    // Plays from the start, also when it is playing already or was paused.
    void Play();
    void Stop() { startFrame.reset(); }
    // Nothing resumes a clip in the middle, so a pause is a stop.
    void Pause() { Stop(); }
    bool IsPlaying() const;
    // Seconds into the clip; 0 when it is not playing.
    float Position() const;

    void OnDisable() override { Stop(); }

private:
    double Elapsed() const { return double(Time::Frame() - *startFrame) * Time::kStep; }

    std::optional<std::uint64_t> startFrame;
    bool looping = false;
};

}  // namespace hf
