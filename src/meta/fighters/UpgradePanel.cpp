/*
 * Draws one ladder from an UpgradeTrack without changing it. The pips, the level and the choice
 * between buttons and maxed mark come first, as they hold at any level; the rest describes the
 * next step.
 */
#include "meta/fighters/UpgradePanel.h"

#include "core/screens/RewardPicture.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/fighters/FighterRules.h"

namespace hf {

void UpgradePanel::Show(const UpgradeTrack& track) const {
    for (int pip = 0; pip < std::ssize(pips); ++pip) {
        // With a top level of 12 and a level of 5, twelve slots show and five are filled; spare
        // pips are hidden.
        pips[pip].slot->SetActive(pip < track.MaxLevel());
        pips[pip].filled->SetActive(pip < track.Level());
    }
    level->text = std::to_string(track.Level()) + "/" + std::to_string(track.MaxLevel());
    maxed->SetActive(track.IsMaxed());
    upgrade->SetActive(!track.IsMaxed());
    video->SetActive(!track.IsMaxed());
    // Everything below looks up the next step, which throws when there is none.
    if (track.IsMaxed()) return;

    videosLeft->text = std::to_string(track.VideosLeft());
    currency->picture = RewardPicture(track.CostsGems() ? "gem" : "gold");
    upgradeCaption->text = track.CostsGems() ? Tr("UpgradebyGem") : Tr("UpgradeByCoin");
    price->text = Grouped(track.Price());

    // A free step has no other price to compare.
    const bool compares = track.FullPrice() > 0, isSale = kUpgradeSale.Get() == 1;
    // For a full price of 1000, the sale shows 1000 here beside the 800 to pay; without it, 800
    // appears as the teaser.
    OldPrice_HaveSub->text = Grouped(track.FullPrice());
    OldPrice_HaveSub->object.SetActive(compares && isSale);
    NewPrice_HaventSub->text = Grouped(track.SalePrice());
    NewPrice_HaventSub->object.SetActive(compares && !isSale);
}

}  // namespace hf
