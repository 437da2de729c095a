#pragma once

#include <memory>

namespace hf {

class AudioSource;

// Makes the audio sources heard. Effects are held in memory and music is decoded on the device's thread, so a frame
// decodes nothing. Of several playing tracks, the one started last is heard.
class Speaker {
public:
    // Null, with the reason in the log, when there is no sound device.
    static std::unique_ptr<Speaker> Open();
    static Speaker* Current() { return current; }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    // Notes that the source plays from its start. It is heard from the next `Update`.
    void Start(AudioSource& source);
    // Brings the device in line with the sources, after every step. While `held`, all sound stands still.
    void Update(bool held);

private:
    class Effects;
    class Tracks;

    Speaker();

    static inline Speaker* current = nullptr;
    std::unique_ptr<Effects> effects;
    std::unique_ptr<Tracks> tracks;
    bool holding = false;
};

}  // namespace hf
