/*
 * Builds the subscription popup of the home screen: benefits, first gifts, the price and the legal
 * links. The gifts and the price are read from the same FormSubscription and Pack data that
 * describe the offer, so the popup holds no copy of them. The form keeps the ticks, the button and
 * the offer line to update them later.
 */
#include "platform/Settings.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "services/packs/Pack.h"
#include "services/screens/FormSubscription.h"

namespace hf {

void AddFormSubscription(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormSubscription>(stage, "SubscriptionTitle", {660, 1040}, Hue::Violet);
    stage.home->formSubscription = form;
    form.isDelayClose = false;

    AddRays(body, 330).At(0, 340);
    AddPicture(body, "tips/crown", {340, 204}).At(0, 346).With<Bob>(6.f);
    form.objLimitedTime = AddSticker(body, "SubLimitedTime", Hue::Red, 220).At(-200, 410);

    const auto benefits = AddColumn(body, 8).At(0, 116);
    for (const char* benefit : {"SubNoAds", "SubDoubleTasks", "SubCheaperUpgrades"}) {
        const auto row = AddWell(benefits, {590, 70});
        AddIcon(row, "icons/star", 44).At(-256, 0);
        AddLabel(row, benefit, Style::Body, {440, 0}).AlignLeft().At(0, 0);
        // Ticks are stored in the order of the benefits, so lstTick[0] belongs to SubNoAds.
        form.lstTick.push_back(AddIcon(row, "icons/tick", 52).At(256, 0));
    }

    AddLabel(body, "InstantBonuses", Style::Caption).At(0, -36);
    const auto gifts = AddRow(body, 12).At(0, -136);
    for (const Gift& gift : FormSubscription::FirstGifts()) AddRewardSlot(gifts, gift.key, gift.amount, 138);

    const auto subscribe = AddButton(body, Hue::Gold, "SubscribeNow", OP(form, _SubClick), {480, 104}).At(0, -290);
    // The result of Find is used at once, so kPack has to name a pack that exists.
    AddSticker(subscribe.Face(), Plain(Pack::Find(form.kPack)->PriceLabel()), Hue::Green)
        .Pin(Anchor::kTopRight, -10, -4);
    form.btnSub = subscribe;
    form.txtOfferLine = AddLabel(body, "SubOfferLine", Style::Small, {590, 60}).At(0, -384);

    const Settings::Pages& pages = Settings::current.links;
    const auto links = AddRow(body, 8).Bottom(0, 62);
    // A page without an address gets no link, so a build may show two, one or none. Two links take
    // 2 x 290 = 580 of the popup's 660 units.
    if (!pages.terms.empty()) AddLink(links, "TermsOfService", OP(form, _TermsOfServiceClick), 290);
    if (!pages.privacy.empty()) AddLink(links, "PrivacyPolicy", OP(form, _PrivacyPolicyClick), 290);
}

}  // namespace hf
