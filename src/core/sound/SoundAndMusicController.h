#pragma once

#include <vector>

#include "core/util/Singleton.h"

namespace hf {

class AudioSource;

// The effects that many screens share.
namespace Sfx {
inline constexpr int kPurchase = 1, kGift = 2, kCoin = 7, kLevelChosen = 14, kWarning = 19, kClick = 20;
}  // namespace Sfx

// The music. A boss's track is `kBoss` plus its own number.
namespace Music {
inline constexpr int kPlay = 0, kModeMenus = 1, kCampaignHub = 2, kHome = 3, kBoss = 4;
}  // namespace Music

// All of the game's sound, addressed by number. A number without a source throws.
class SoundAndMusicController : public Singleton<SoundAndMusicController> {
public:
    static constexpr int soundLength = 90, musicLength = 14;

    std::vector<Ref<AudioSource>> audioSound, audioMusic;

    void OnCreate() override;

    // Plays an effect from its start, also when it is playing already.
    void PlaySound(int i) const;
    void StopSound(int i) const;
    void PauseSound(int i) const;
    bool GetisPlaySound(int i) const;
    AudioSource& GetSound(int i) const;
    void Setloop(int i, bool x) const;

    // Plays a track, unless it is playing already.
    void PlayInGameMusic(int i) const;
    void StopInGameMusic(int i) const;
    bool GetisPlayMusic(int i) const;

    void StopAll() const;
    // Mutes the effects and the music as the stored flags say.
    void Sound_muscic_nomal() const;
    // Mutes or unmutes everything, and stores nothing.
    void TatNhacVaAm(bool isTurn) const;
    // Applies the two stored volumes.
    void UpdateVolume() const;

private:
    // The sources' own volumes, which the stored ones scale.
    std::vector<float> SoundValue, MusicValue;
};

inline SoundAndMusicController& Sounds() { return *SoundAndMusicController::Instance(); }

}  // namespace hf
