/*
 * Builds small displays for prices, rewards, counts and progress, mostly a background picture with
 * an icon or a label as its children. Reward keys become pictures through `RewardPicture`. Labels
 * made without words are there for a behaviour to write. The badge and the rays also get a motion
 * that runs by itself.
 */
#include "scenes/kit/Displays.h"

#include "core/screens/RewardPicture.h"
#include "core/util/Numbers.h"
#include "scenes/kit/Frames.h"
#include "scenes/kit/Motion.h"

namespace hf {

Widget<Image> AddPriceTag(Object& parent, std::string_view currency, const Words& amount, float width) {
    const auto tag = AddPicture(parent, "kit/pill", {width, 52.f}, "PriceTag");
    // The icon is 62 high on a pill of 52, so it stands out by 5 above and below, and by 13 at the
    // left.
    AddIcon(tag, RewardPicture(currency), 62.f).Pin(Anchor::kLeft, 18.f, 0.f);
    AddLabel(tag, amount, Style::Value, {width - 64.f, 0.f}).At(20.f, 0.f);
    return tag;
}

Widget<Image> AddRewardSlot(Object& parent, std::string_view key, int amount, float side) {
    const auto slot = AddWell(parent, {side, side});
    AddIcon(slot, RewardPicture(key), side - 52.f).At(0.f, 17.f);
    // An amount of 0 leaves the label empty instead of showing a zero. `Plain` keeps the text from
    // being taken for a language key.
    const Words words = Plain(amount == 0 ? "" : Grouped(amount));
    // Slots narrower than 130 get the smaller font.
    AddLabel(slot, words, Style::Value, {side - 12.f, 42.f}).FontSize(side < 130.f ? 26.f : 30.f).Bottom(0.f, 25.f);
    return slot;
}

Widget<Image> AddBadge(Object& parent) {
    const auto badge = AddPicture(parent, "kit/badge", {}, "Badge").Pin(Anchor::kTopRight, -10.f, -10.f);
    AddLabel(badge, {}, Style::Caption, {44.f, 36.f}).FontSize(22.f).Tint(kWhite);
    return badge.With<Pulse>(0.1f, 1.f);
}

Widget<Image> AddSticker(Object& parent, const Words& words, Hue hue, float width) {
    // The label is a child, so it is tilted with the sticker.
    const auto sticker = AddPicture(parent, Hued("sticker", hue), {width, 48.f}, "Sticker").Turn(8.f);
    AddLabel(sticker, words, Style::Caption, {width - 16.f, 40.f}).Tint(kWhite);
    return sticker;
}

Widget<Image> AddProgressBar(Object& parent, Vec2 size, Hue hue) {
    const auto track = AddPicture(parent, "kit/track", size, "ProgressBar");
    const auto bar = AddPicture(track, Hued("bar", hue), size, "Bar").Fill(5.f, 5.f, 5.f, 5.f);
    bar->fillAmount = 0.f;
    AddLabel(track, {}, Style::Caption, {size.x, 0.f}).FontSize(24.f).Tint(kWhite);
    // The widget joins two objects: placing or hiding it acts on the whole track, while `->`
    // reaches the bar inside. Returning the track's own image would make `fillAmount` change the
    // background.
    return {track.object, bar.main};
}

Widget<Image> AddGlow(Object& parent, float side, Color color) {
    return AddPicture(parent, "kit/glow", {side, side}, "Glow").Tint(color);
}

Widget<Image> AddRays(Object& parent, float side, Color color) {
    // At 12 degrees a second, one turn takes 30 seconds.
    return AddPicture(parent, "kit/rays", {side, side}, "Rays").Tint(color).With<Spin>(-12.f);
}

}  // namespace hf
