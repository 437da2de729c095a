/*
 * Assembles the login calendar: a popup with one cell for each day and, over it, an offer to
 * double the day's gift. Cells are filled with their gifts once, here, while the marks for today
 * and for past days start hidden and are stored by day index for FormDailyGift to switch. The
 * double offer is added last, to the form and not to the body, so it can cover the whole popup.
 */
#include "meta/calendar/FormDailyGift.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/PackWidgets.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

constexpr Vec2 kCell{160.f, 112.f};
constexpr int kDaysEachWeek = 7;

// The view is a local helper: it writes the gift into the icon and label, which live on in the
// cell. Its first member, the slot, stays empty because the cell itself is the frame.
void AddCellGift(Object& cell, const Gift& gift, float x, float width) {
    const GiftView view{
        {}, AddIcon(cell, {}, 48).At(x, 2), AddLabel(cell, {}, Style::Value, {width, 30}).FontSize(22).At(x, -34)};
    view.Show(gift);
}

void AddCell(FormDailyGift& form, Object& grid, int index) {
    // Index 6 is day 7, which closes a week and gets the violet card.
    const int day = index + 1;
    const auto cell = AddCard(grid, kCell, day % kDaysEachWeek == 0 ? Hue::Violet : Hue::Indigo);
    // Eight units larger than the cell, so a rim of four shows on each side.
    form.arrImgRed[index] = AddPicture(cell, "prize/today", kCell + 8.f).Hidden();
    // Word and number are separate labels, as only the word is looked up by key. Aligned towards
    // each other, they stay together whatever their lengths.
    AddLabel(cell, "day", Style::Caption, {84, 32}).FontSize(22).AlignRight().At(-26, 39);
    AddLabel(cell, Plain(std::to_string(day)), Style::Caption, {40, 32}).FontSize(22).AlignLeft().At(42, 39);
    // Reads two gifts, so every day of the calendar needs at least that many.
    AddCellGift(cell, Calendar::GiftsOf(index)[0], -32, 90);
    AddCellGift(cell, Calendar::GiftsOf(index)[1], 44, 62);

    const auto cover = AddPicture(cell, "prize/past", kCell + 8.f).Hidden();
    AddIcon(cover, "icons/tick", 64);
    form.arrImgDark[index] = cover;
}

void AddDoubleOffer(FormDailyGift& form) {
    const auto shade = AddShade(form.object, 0.8f).Hidden();
    // The panel and its buttons are children of the shade, so showing or hiding the shade is
    // enough for the whole offer.
    form.popUpX2DailyGift = shade;
    const auto panel = AddPanel(shade, {600, 600}).With<PopIn>();
    AddRibbon(panel, "x2Reward", Hue::Violet, 540).Top(0, 0);
    AddLabel(panel, "DoubleGiftInfo", Style::Body, {520, 84}).Top(0, 116);
    const auto halves = AddRow(panel, 24).At(0, 40);
    for (GiftView& half : form.Child) {
        const auto slot = AddRewardSlot(halves, {}, 0, 180);
        // The slots are empty until the form shows a gift through these views.
        half = {slot, slot.Icon(), slot.Label()};
    }
    AddVideoButton(panel, VideoReward::kDoubleDailyGift, "ClaimDouble", {420, 100}).Bottom(0, 176);
    AddButton(panel, Hue::Green, "claim", OP(form, DisableX1), {420, 84}).Bottom(0, 74);
}

}  // namespace

void AddFormDailyGift(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormDailyGift>(stage, "dailyReward", {690, 1040});
    stage.home->formDailyGift = form;
    // Clear of the currency bar.
    body.object.Parent()->SetLocalPosition({0, -40});
    form.closeDailyGift = close;

    // Four cells of 160 and three gaps of 4 take 652 of the popup's 690.
    const auto grid = AddGrid(body, 4, 4).Top(0, 482);
    for (int index = 0; index < Calendar::kDays; ++index) AddCell(form, grid, index);

    AddLabel(body, "CalendarInfo", Style::Body, {380, 76}).FontSize(26).Tint(kSkyText).Bottom(0, 80);
    // Shares its spot with the info text above, so the two suit being shown one at a time.
    form.claimDailyGift = AddButton(body, Hue::Gold, "claim", OP(form, BeforeDisableDaily), {420, 104}).Bottom(0, 80);
    AddDoubleOffer(form);
}

}  // namespace hf
