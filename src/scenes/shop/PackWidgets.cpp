/*
 * Implements the widgets that the shop, the offers, the wheel and the timed packs share. Prices
 * and contents are looked up by pack number at the time of building, so a pack must be known to
 * Pack::Find before a screen asks for it.
 */
#include "scenes/shop/PackWidgets.h"

#include "services/ads/OnClickFreeAds.h"
#include "services/packs/Pack.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

void AddGift(Object& parent, const Gift& gift, float side) {
    if (gift.key != "fighter") {
        AddRewardSlot(parent, gift.key, gift.amount, side);
        return;
    }
    // For a fighter, the amount is not a count but picks the record: {"fighter", 3} shows the
    // portrait and name of record 3.
    const InfoFighter& fighter = FighterData::Records().at(gift.amount);
    const auto slot = AddRewardSlot(parent, {}, 0, side);
    // Leaves a margin of 20 on each side: a well of 122 gets a portrait of 82.
    slot.Icon().Size(side - 40.f, side - 40.f)->picture = fighter.Portrait();
    slot.Label().FontSize(24.f).Tint(kGoldText)->text = fighter.name;
}

}  // namespace

Words PriceOf(int pack) { return Plain(Pack::Find(pack)->PriceLabel()); }

Widget<Layout> AddGifts(Object& parent, const std::vector<Gift>& gifts, float side, int columns) {
    const auto grid = AddGrid(parent, columns, 10.f);
    for (const Gift& gift : gifts) AddGift(grid, gift, side);
    return grid;
}

Widget<Layout> AddPackContents(Object& parent, int pack, float side, int columns) {
    return AddGifts(parent, Pack::Find(pack)->items, side, columns);
}

Widget<Text> AddNoChargeNote(Object& parent, float width) {
    return AddLabel(parent, "NothingIsCharged", Style::Small, {width, 64.f});
}

Widget<Button> AddVideoButton(Object& parent, int reward, const Words& words, Vec2 size) {
    const auto button = AddButton(parent, Hue::Violet, "icons/video", words, {}, size);
    // Empties the handlers before OnClickFreeAds is attached, so that a press has no other effect.
    button->handlers.clear();
    return button.With<OnClickFreeAds>(reward);
}

Widget<Text> AddCountdown(const Widget<Button>& button) {
    const float height = button.object.OwnSize().y;
    const auto label = AddLabel(*button.object.Parent(), {}, Style::Value, {190.f, 0.f}).FontSize(26.f).Tint(kSkyText);
    // The label is the button's sibling and its place is worked out just once, so position the
    // button first. A button 100 high at y = -262 puts it at -262 + 50 + 16 = -196.
    const Vec2 place = button.object.LocalPosition();
    return label.At(place.x, place.y + height / 2.f + 16.f);
}

Widget<> AddShowpiece(Object& parent, Picture picture, float side) {
    const auto node = AddNode(parent);
    AddRays(node, side * 1.5f);
    AddIcon(node, picture, side).With<Bob>(6.f);
    return node;
}

}  // namespace hf
