/*
 * Plays the flight of six pictures from one starting point to where their rewards belong. Set has
 * to come before Run, since Run picks each target by the picture shown. The last flyer to land
 * hides them all and emits the signal.
 */
#include "meta/rewards/EffectEarnGiftStep2.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/RewardPicture.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "meta/rewards/FormTitleCoinAndGem.h"

namespace hf {
namespace {

constexpr int kLandingSound = 83;

// By the number of rewards: which reward each flying picture shows.
constexpr int kShares[6][6] = {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1, 2, 2},
                               {0, 0, 1, 1, 2, 3}, {0, 0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}};

}  // namespace

void EffectEarnGiftStep2::Set(const std::vector<Picture>& a) const {
    // Two rewards use the row {0, 0, 0, 1, 1, 1}, three pictures each. An empty list has no row,
    // so at least one reward is needed.
    for (std::size_t i = 0; i < imgGift.size(); ++i) imgGift[i]->picture = a.at(kShares[a.size() - 1][i]);
}

Vec2 EffectEarnGiftStep2::TargetOf(Picture picture) const {
    if (picture == RewardPicture("gold")) return CurrencyBar()->imgCoin->Position();
    return (picture == RewardPicture("gem") ? CurrencyBar()->imgGem : diemcuoi)->Position();
}

void EffectEarnGiftStep2::Run() {
    const Vec2 start = GetFirstPosition();
    for (std::size_t i = 0; i < imgGift.size(); ++i) {
        Object& flyer = imgGift[i]->object.SetActive(true).SetPosition(start);
        const Vec2 scattered{Random::Range(-1.5f, 1.5f), start.y + Random::Range(-1.5f, 1.5f)};
        // Flyer 2 sets off at 0.2 s, leaves its scattered place at 0.9 and lands at 1.1. The last
        // one lands at 1.4, after all others, so its landing can end the whole.
        const float delay = 0.1f * float(i);
        Tween::Move(flyer, scattered, 0.7f).Delay(delay).RealTime();
        Tween::Move(flyer, TargetOf(imgGift[i]->picture), 0.2f)
            .Delay(delay + 0.7f)
            .RealTime()
            .OnComplete(this, [this, i] { i + 1 == imgGift.size() ? End() : Sounds().PlaySound(kLandingSound); });
    }
}

void EffectEarnGiftStep2::End() const {
    for (const auto& flyer : imgGift) flyer->object.SetActive(false);
    landed.Emit();
}

}  // namespace hf
