#include "session/guns/VolleyGuns.h"

#include "core/sound/SoundAndMusicController.h"

namespace hf {
namespace {

constexpr int kGun1Sound = 72, kGun2Sound = 73, kGun3Sound = 74, kGun3SecondSound = 75;

// Where one of a row stands, counted from the row's middle.
float FromMiddle(int index, int count) { return float(index) - float(count - 1) / 2.f; }

// Gun 3's interval, as a share of its `fireRate`.
float FIRE(int level) { return level >= 6 && level <= 14 ? 0.93f - 0.07f * float(level - 6) : 1.f; }

// How far ahead of gun 3 a bullet of its wedge starts.
float WedgeHeight(float place, int count) {
    if (count == 2) return 1.3f;
    return 1.f - std::abs(place) * (count == 3 ? 0.075f : 0.125f);
}

}  // namespace

void FighterShoot1::Fire() {
    constexpr float kMuzzleHeight = 0.3f, kSpacing = 0.1f, kFanStep = 7.f;
    if (!Due(Stream::Main, fireRate)) return;
    Sounds().PlaySound(kGun1Sound);
    const bool fans = sodan >= 4;
    const int count = fans ? sodan - 1 : sodan;
    for (int i = 0; i < count; ++i) {
        const float place = FromMiddle(i, count);
        const float turn = fans ? place * kFanStep : 0.f;
        FireGrowing({fans ? 0.f : -place * kSpacing, kMuzzleHeight}, -turn, turn);
    }
    Loesang();
}

void FighterShoot2::Fire() {
    constexpr float kFanStep = 2.f;
    if (!Due(Stream::Main, fireRate)) return;
    Sounds().PlaySound(kGun2Sound);
    for (int i = 0; i < sodan; ++i) {
        // Turn and flight count in opposite senses, so the bullets lean inwards.
        const float angle = FromMiddle(i, sodan) * kFanStep;
        FireGrowing({}, angle, angle, dame);
    }
    Loesang();
}

void FighterShoot3::Fire() {
    if (!Due(Stream::Main, fireRate * FIRE(sodan))) return;
    const int count = sodan >= 1 && sodan <= 4 ? sodan : 5;
    for (int i = 0; i < count; ++i) {
        const float place = FromMiddle(i, count);
        FireGrowing({-place / 7.f, WedgeHeight(place, count)}, 0.f, 0.f);
    }
    if (count == 3) PlayNextSound();
    Loesang();
    PlayNextSound();
}

void FighterShoot3::PlayNextSound() {
    Sounds().PlaySound(playsSecondSound ? kGun3SecondSound : kGun3Sound);
    playsSecondSound = !playsSecondSound;
}

}  // namespace hf
