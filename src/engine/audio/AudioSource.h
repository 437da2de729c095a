#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hf {

// STAND-IN: one voice, which plays one clip. src/scenes/startup/KeptObjects.cpp makes them from data/sounds.json.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1.f;
    bool loop = false;
    bool mute = false;

    void Play() { playing = true; }
    void Stop() { playing = false; }
    void Pause() { playing = false; }
    bool IsPlaying() const { return playing; }

private:
    bool playing = false;
};

}  // namespace hf
