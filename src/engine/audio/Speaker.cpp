/*
 * Makes the mixer follow the audio sources. `AudioSource::Play` calls `Start`, which only notes
 * the source with the effects or the tracks; `Update` then starts, adjusts and halts the sound
 * itself. Both parts ask `IsPlaying` whether a source is over, so the step count decides and not
 * the mixer.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace hf {
namespace {

constexpr int kSampleRate = 44100;
// 12 ms: a shot is heard within the frame that shows it.
constexpr int kBufferSamples = 512;
constexpr int kChannels = 32;
// Leaves room for several loud effects over the music; the mixer cuts off what does not fit.
constexpr float kMasterVolume = 0.7f;

int Loudness(const AudioSource& source) {
    if (source.mute) return 0;
    // Rounds up, so a faint source keeps at least 1 of the mixer's 128 levels. Volume 1 gives
    // 89.6, so 90; volume 0.001 gives 0.09, so 1.
    return int(std::ceil(std::clamp(source.volume, 0.f, 1.f) * kMasterVolume * MIX_MAX_VOLUME));
}

// To the mixer, -1 means for ever and 0 means once.
int Repeats(const AudioSource& source) { return source.loop ? -1 : 0; }

bool IsOver(const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); }

// A clip that cannot be read stays silent.
template <class T>
T* Checked(T* loaded, const Clip& clip) {
    if (!loaded) spdlog::warn("Cannot read {}: {}", clip.File().string(), Mix_GetError());
    return loaded;
}

}  // namespace

// Gives each playing effect a channel of the mixer. An effect is read when it is first played, and kept.
class Speaker::Effects {
public:
    Effects() { Mix_AllocateChannels(kChannels); }

    void Start(AudioSource& source) {
        // A failed read leaves an empty entry, so the file is not tried again and the warning
        // comes once.
        if (auto [chunk, isNew] = chunks.try_emplace(source.clip); isNew) {
            chunk->second.reset(Checked(Mix_LoadWAV(source.clip->File().c_str()), *source.clip));
        }
        // A source that plays again takes its own voice back, so it restarts instead of
        // overlapping itself. Otherwise the first free voice serves; with all 32 busy, the effect
        // is dropped.
        auto voice = std::ranges::find(voices, Ref<AudioSource>(source), &Voice::source);
        if (voice == voices.end()) voice = std::ranges::find_if(voices, IsOver, &Voice::source);
        if (voice != voices.end()) *voice = {.source = source, .due = true};
    }

    void Update() {
        for (int channel = 0; channel < kChannels; ++channel) {
            Voice& voice = voices[channel];
            // The source may have been stopped or destroyed in mid-sound, so the channel is halted
            // as the voice is given up.
            if (IsOver(voice.source)) {
                if (std::exchange(voice, {}).source != Ref<AudioSource>()) Mix_HaltChannel(channel);
                continue;
            }
            Mix_Volume(channel, Loudness(*voice.source));
            // `due` marks a start since the last update. The volume is set before this, so the
            // sound begins at the right level.
            if (!std::exchange(voice.due, false)) continue;
            Mix_HaltChannel(channel);
            Mix_PlayChannel(channel, chunks[voice.source->clip].get(), Repeats(*voice.source));
        }
    }

private:
    struct Voice {
        Ref<AudioSource> source;
        bool due = false;
    };
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    std::map<const Clip*, std::unique_ptr<Mix_Chunk, Free>> chunks;
    std::array<Voice, kChannels> voices;
};

// Gives the mixer's one stream to the playing track that was started last. Only that track's file is open.
class Speaker::Tracks {
public:
    void Start(AudioSource& source) {
        // Moves the source to the back, where the heard track is taken from. Clearing `heard`
        // makes the next update restart the stream, even for the track already playing.
        std::erase(playing, Ref<AudioSource>(source));
        playing.emplace_back(source);
        heard = nullptr;
    }

    void Update() {
        // When the last track ends, the one before it is heard again. If a long track is 10
        // seconds in when another plays over it for 5, it returns at 15, because its source kept
        // counting.
        std::erase_if(playing, IsOver);
        if (playing.empty()) {
            if (Mix_PlayingMusic()) Mix_HaltMusic();
            return;
        }
        const AudioSource& source = *playing.back();
        Mix_VolumeMusic(Loudness(source));
        // The same track as before needs only its new volume.
        if (std::exchange(heard, playing.back()) == playing.back()) return;
        Mix_HaltMusic();
        if (source.clip != streamClip) {
            stream.reset(Checked(Mix_LoadMUS(source.clip->File().c_str()), *source.clip));
            streamClip = source.clip;
        }
        // The fade lasts 0 ms; this call is used because it can begin at a position.
        Mix_FadeInMusicPos(stream.get(), Repeats(source), 0, source.Position());
    }

private:
    struct Free {
        void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
    };

    std::unique_ptr<Mix_Music, Free> stream{nullptr};
    const Clip* streamClip = nullptr;
    std::vector<Ref<AudioSource>> playing;
    Ref<AudioSource> heard;
};

std::unique_ptr<Speaker> Speaker::Open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
        return std::unique_ptr<Speaker>(new Speaker);
    }
    spdlog::info("Playing without sound: {}", SDL_GetError());
    // Undoes only what succeeded. Without a speaker, `AudioSource::Play` skips the sound and the
    // game runs on.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Speaker::Speaker() : effects(std::make_unique<Effects>()), tracks(std::make_unique<Tracks>()) { current = this; }

Speaker::~Speaker() {
    // From here on `AudioSource::Play` finds no speaker. The chunks and the music must be freed
    // before the mixer closes.
    current = nullptr;
    effects.reset();
    tracks.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The clip must not be null; `AudioSource::Play` has checked it.
void Speaker::Start(AudioSource& source) { source.clip->IsMusic() ? tracks->Start(source) : effects->Start(source); }

void Speaker::Update(bool held) {
    // Pauses or resumes only when `held` changes. Sources started meanwhile wait as noted, and
    // those still playing are heard at the first update after the hold.
    if (std::exchange(holding, held) != held) {
        held ? Mix_Pause(-1) : Mix_Resume(-1);
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
    if (held) return;
    effects->Update();
    tracks->Update();
}

}  // namespace hf
