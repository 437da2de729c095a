#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace hf {

class Image;
class Text;
class UpgradeTrack;

// The widgets that show one of a fighter's two ladders.
struct UpgradePanel {
    // One level of the ladder, and the mark that it has been reached.
    struct Pip {
        Ref<Object> slot, filled;
    };

    std::vector<Pip> pips;
    // "12/30".
    Ref<Text> level;
    // Takes the place of the two buttons at the top of the ladder.
    Ref<Object> maxed;

    // The button that pays with coins or gems.
    Ref<Object> upgrade;
    Ref<Text> upgradeCaption, price;
    Ref<Image> currency;
    // The full price, shown in the sale; and the sale's price, shown as a teaser without it.
    Ref<Text> OldPrice_HaveSub, NewPrice_HaventSub;

    // The button that pays with videos, and how many are still to be watched.
    Ref<Object> video;
    Ref<Text> videosLeft;

    // Says that the step can be paid for.
    Ref<Object> badge;
    // Points at the buttons until either has been pressed once.
    Ref<Object> pointer;

    void Show(const UpgradeTrack& track) const;
};

}  // namespace hf
