/*
 * Builds the game's own advertisements, which show tips, and the form that asks for consent. The
 * full-screen ad and the two inline ones all rest on a TipCard, a set of references to a picture
 * and texts that start empty and are filled when a tip is chosen. The two screens are stored in
 * PlatformScreens, whereas the inline ads are left on the canvas as InlineAd components that know
 * their own format.
 */
#include "scenes/kit/Kit.h"
#include "scenes/services/ServiceWidgets.h"
#include "services/screens/HouseAdViews.h"
#include "services/screens/PlatformScreens.h"

namespace hf {
namespace {

HouseAdScreen& AddFullScreenAd(Object& canvas) {
    auto& form = AddScreen<HouseAdScreen>(canvas);
    AddSky(form.object);
    form.timeBar = AddProgressBar(form.object, {640, 28}, Hue::Violet).Top(0, 44);
    AddLabel(form.object, "HouseAd", Style::Caption).Top(0, 96);

    const auto tip = AddNode(form.object).At(0, 70).With<PopIn>();
    AddPanel(tip, {660, 780});
    AddWell(tip, {590, 440}).At(0, 100);
    auto& card = tip.object.Add<TipCard>();
    card.picture = AddPicture(tip, "tips/dodge", {550, 418}).At(0, 100).With<Bob>(6.f);
    card.title = AddRibbon(tip, {}, Hue::Violet).At(0, 390).Label();
    card.body = AddLabel(tip, {}, Style::Body, {570, 190}).FontSize(34).At(0, -246);
    form.card = card;

    // The plain ad and the rewarded one are two layouts of one screen, and both ways out call
    // Skip. Neither part is hidden here, so the form has to choose.
    form.plainPart = AddButton(form.object, Hue::Gold, "HouseAdContinue", OP(form, Skip), {380, 104}).At(0, -450);
    const auto rewarded = AddNode(form.object).At(0, -460);
    AddLabel(rewarded, "HouseAdRewardIn", Style::Caption).At(0, 90);
    form.countdown = AddLabel(rewarded, {}, Style::Figure).At(0, 20);
    AddLink(rewarded, "HouseAdGiveUp", OP(form, Skip), 480).At(0, -80);
    form.rewardedPart = rewarded;
    return form;
}

ConsentForm& AddConsentForm(Object& canvas) {
    auto& form = AddScreen<ConsentForm>(canvas);
    const auto panel = AddPanel(form.object, {690, 300}).Bottom(0, 164).With<PopIn>();
    AddLabel(panel, "ConsentQuestion", Style::Body, {620, 130}).FontSize(28).Top(0, 96);
    // Both buttons share one handler and differ just in the bound answer.
    AddButton(panel, Hue::Blue, "ConsentNo", OP(form, Answer, false)).Bottom(-155, 74);
    AddButton(panel, Hue::Green, "ConsentYes", OP(form, Answer, true)).Bottom(155, 74);
    return form;
}

TipCard& AddInlineCard(Widget<> place, AdFormat format) {
    // Only the plate is hidden. InlineAd sits on the place around it, which stays active, so the
    // ad can still bring its own plate up.
    const auto plate = AddCard(place, place.object.OwnSize()).Hidden();
    AddSticker(plate, "HouseAdMark", Hue::Violet, 76).Pin(Anchor::kTopRight, -46, -30);
    auto& ad = place.object.Add<InlineAd>();
    ad.format = format;
    ad.card = plate.object.Add<TipCard>();
    return *ad.card;
}

}  // namespace

void AddHouseAdScreens(PlatformScreens& screens) {
    screens.consent = AddConsentForm(screens.object);
    screens.ad = AddFullScreenAd(screens.object);
}

void AddInlineAds(Object& canvas) {
    TipCard& banner = AddInlineCard(AddNode(canvas, {600, 84}).Bottom(0, 46), AdFormat::Banner);
    banner.picture = AddPicture(banner.object, "tips/dodge", {100, 76}).At(-236, 0);
    // A banner 84 units high has no room for a body, so card.body stays unset here and code that
    // fills a card must allow for that.
    banner.title = AddLabel(banner.object, {}, Style::Value, {390, 0}).At(14, 2);

    TipCard& mrec = AddInlineCard(AddNode(canvas, {640, 200}).Top(0, 112), AdFormat::MRec);
    mrec.picture = AddPicture(mrec.object, "tips/dodge", {210, 160}).At(-204, 0);
    mrec.title = AddLabel(mrec.object, {}, Style::Value, {320, 0}).AlignLeft().At(70, 64);
    mrec.body = AddLabel(mrec.object, {}, Style::Small, {394, 120}).AlignLeft().At(107, -22);
}

}  // namespace hf
