#pragma once

#include <optional>

#include "core/screens/FormBase.h"
#include "meta/boxes/BoxBag.h"

namespace hf {

class Text;

// The panel of one kind of lucky box, and the three ways to open it.
class OpenLuckyBox : public FormBase {
public:
    explicit OpenLuckyBox(const BoxKind& kind) : kind(kind) {}

    const BoxKind& kind;
    // The button for a held box, and the two that take its place while none is held.
    Ref<Object> Free, PaidByGem, VideoBox;
    // The boxes held, the videos still to watch, and the price in gems.
    Ref<Text> SL, CountDownVideo, PriceGem;

    void OnStart() override { Bag(); }

    // Opens a held box. Every button passes its `typeBox`, which tells the five panels apart for tools.
    void KiemTraSLBox(int typeBox = 0);
    // Opens a box of this kind, whichever that is, for gems.
    void OpenLuckyCountNormalBox(int typeBox = 0);
    // Counts a watched video, and opens a box after the last.
    void ByVideo();

    // Shows the buttons, counts and prices as the store has them.
    void Refresh() const;
    BoxBag& Bag();

private:
    void OpenBox();

    std::optional<BoxBag> bag;
};

}  // namespace hf
