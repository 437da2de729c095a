/*
 * Plays sound effects and music by their index in two lists, and applies the player's stored mute
 * flags and volumes to them. `OnCreate` records each source's own volume, and later changes are
 * worked out from that record. Muting is separate from volume, so neither disturbs the other.
 */
#include "core/sound/SoundAndMusicController.h"

#include "core/state/ClassPlayerPreft.h"
#include "engine/audio/AudioSource.h"

namespace hf {
namespace {

using Sources = std::vector<Ref<AudioSource>>;

std::vector<float> VolumesOf(const Sources& sources) {
    std::vector<float> volumes;
    for (const auto& source : sources) volumes.push_back(source->volume);
    return volumes;
}

void ScaleVolumes(const Sources& sources, const std::vector<float>& base, const StoredFloat& setting) {
    // A source of volume 0.8 at a setting of 0.5 plays at 0.4. Starting from the recorded volume
    // keeps repeated calls from compounding.
    const float factor = Clamp01(setting.Get());
    for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->volume = base.at(i) * factor;
}

void Mute(const Sources& sources, bool muted) {
    for (const auto& source : sources) source->mute = muted;
}

void MuteAsStored(const Sources& sources, const StoredInt& flag) {
    const bool muted = flag.Get() == 1;
    Mute(sources, muted);
    // A stored value other than 1 counts as not muted and is written back as 0.
    flag.Set(muted ? 1 : 0);
}

}  // namespace

void SoundAndMusicController::OnCreate() {
    Singleton::OnCreate();
    // The base class may have destroyed this object as a duplicate.
    if (IsDestroyed()) return;
    Sound_muscic_nomal();
    // The volumes must be recorded before `UpdateVolume` scales them.
    SoundValue = VolumesOf(audioSound);
    MusicValue = VolumesOf(audioMusic);
    UpdateVolume();
}

// An index outside the list throws, and so does a negative one, which turns into a huge unsigned
// number.
AudioSource& SoundAndMusicController::GetSound(int i) const { return *audioSound.at(std::size_t(i)); }
void SoundAndMusicController::PlaySound(int i) const { GetSound(i).Play(); }
void SoundAndMusicController::StopSound(int i) const { GetSound(i).Stop(); }
void SoundAndMusicController::PauseSound(int i) const { GetSound(i).Pause(); }
bool SoundAndMusicController::GetisPlaySound(int i) const { return GetSound(i).IsPlaying(); }
void SoundAndMusicController::Setloop(int i, bool x) const { GetSound(i).loop = x; }

void SoundAndMusicController::PlayInGameMusic(int i) const {
    // A track that is already playing runs on instead of starting over.
    if (const auto track = audioMusic.at(std::size_t(i)); track && !track->IsPlaying()) track->Play();
}

void SoundAndMusicController::StopInGameMusic(int i) const {
    if (const auto track = audioMusic.at(std::size_t(i)); track && track->IsPlaying()) track->Stop();
}

bool SoundAndMusicController::GetisPlayMusic(int i) const { return audioMusic.at(std::size_t(i))->IsPlaying(); }

void SoundAndMusicController::StopAll() const {
    for (const auto& track : audioMusic) track->Stop();
    for (const auto& effect : audioSound) effect->Stop();
}

void SoundAndMusicController::Sound_muscic_nomal() const {
    MuteAsStored(audioSound, ClassPlayerPreft::am);
    MuteAsStored(audioMusic, ClassPlayerPreft::nhac);
}

// The stored flags are left alone, so `Sound_muscic_nomal` can bring back the player's choice.
void SoundAndMusicController::TatNhacVaAm(bool isTurn) const {
    Mute(audioMusic, isTurn);
    Mute(audioSound, isTurn);
}

void SoundAndMusicController::UpdateVolume() const {
    ScaleVolumes(audioSound, SoundValue, ClassPlayerPreft::VolumeSound);
    ScaleVolumes(audioMusic, MusicValue, ClassPlayerPreft::VolumeMusic);
}

}  // namespace hf
