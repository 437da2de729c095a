/*
 * Builds three pop-ups that sell packs: the tabbed offers, the chain of donation steps and the
 * removal of ads. Panels and tabs start hidden, and the forms get references to them. The tables
 * of looks run parallel to the packs by index, so a change to one side needs the same change to
 * the other.
 */
#include "meta/shop/Offers.h"

#include "meta/shop/FormDonate.h"
#include "meta/shop/FormOffer.h"
#include "meta/shop/FormRemoveAdsPopUpBig.h"
#include "scenes/Assemblies.h"
#include "scenes/shop/PackWidgets.h"

// The pop-ups that offer a pack after a session.
namespace hf {
namespace {

constexpr Vec2 kBuyButton{340, 100};

struct OfferLook {
    const char* name;
    const char* picture;
};

// Indexed like kOffers, so it needs an entry for each offer there, in the same order.
constexpr OfferLook kOfferLooks[] = {
    {"OfferStarter", "shop/pouch"}, {"OfferGreat", "shop/chest"}, {"OfferSuper", "shop/vault"}};
// Its length sets the number of donation steps; step 1 sells pack kFirstPack + 1 under the second
// look.
constexpr OfferLook kDonateLooks[] = {{"Tittle_DonatePack", "shop/heart"},
                                      {"Goodhearted_Pack", "shop/winged_heart"},
                                      {"Kindness_Pack", "shop/crowned_heart"}};

// Makes the panel of offer k and the tab that opens it. form.tab must already hold the row, since
// the button is added to it.
FormOffer::Tab AddOffer(FormOffer& form, Object& body, int k) {
    const int pack = kOffers[k].pack;
    const auto panel = AddNode(body).Hidden();
    AddShowpiece(panel, kOfferLooks[k].picture, 220).At(0, 290);
    AddLabel(panel, "Pack" + std::to_string(pack), Style::Heading).Tint(kGoldText).At(0, 150);
    // The wells vary with the offer: k = 0 gives 180 and 3 columns, k = 1 gives 140 and 2 columns,
    // k = 2 gives 140 and 3 columns.
    AddPackContents(panel, pack, k == 0 ? 180 : 140, k == 1 ? 2 : 3).At(0, -36);
    AddButton(panel, Hue::Green, PriceOf(pack), OP(form, PurchaseItem, pack), kBuyButton).At(0, -262);

    const auto button = AddTab(*form.tab, kOfferLooks[k].name, OP(form, ShowEachOffer, k), {196, 84}).Hidden();
    // A black film of 30% opacity over the tab's face, kept as a separate picture so that the form
    // can handle it apart from the button.
    const auto cover = AddPicture(button.Face(), Hued("button", Hue::Indigo)).Fill().Tint(kBlack.WithAlpha(0.3f));
    // The order must follow the fields of FormOffer::Tab.
    return {button, button.Mark(), cover, panel};
}

// A panel with a ribbon that springs open, for a screen that has several.
Widget<Image> AddLoosePopup(Object& screen, const Words& title, Vec2 size) {
    const auto panel = AddPanel(screen, size).With<PopIn>().Hidden();
    // The ribbon is 40 narrower than its panel, so 660 gives 620.
    AddRibbon(panel, title, Hue::Red, size.x - 40).Top(0, 0);
    return panel;
}

void AddDonateStep(FormDonate& form, int step) {
    const int pack = FormDonate::kFirstPack + step;
    const auto popup = AddLoosePopup(form.object, kDonateLooks[step].name, {660, 940});
    // Called for steps 0, 1 and 2 in turn, so a pop-up's index in popUpDonate equals its step.
    form.popUpDonate.push_back(popup);
    AddShowpiece(popup, kDonateLooks[step].picture, 230).At(0, 270);
    AddLabel(popup, "DonateInfo", Style::Body, {580, 110}).At(0, 90);
    AddPackContents(popup, pack, step == 1 ? 114 : 140).At(0, -50);
    // The word ends where the price begins: this box reaches from -290 to -10 and the next from 6
    // to 286, aligned towards each other.
    AddLabel(popup, "Only", Style::Caption, {280, 0}).AlignRight().At(-150, -154);
    AddLabel(popup, PriceOf(pack), Style::Value, {280, 0}).AlignLeft().Tint(kGoldText).At(146, -154);
    AddButton(popup, Hue::Green, "Donate_btn", OP(form, PurchaseItem, pack), kBuyButton).At(0, -236);
    AddLink(popup, "NoThanks", OP(form, DonBuyDonate)).At(0, -332);
    AddNoChargeNote(popup).Bottom(0, 58);
}

}  // namespace

void AddFormOffer(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormOffer>(stage, "NewOffer", {660, 940}, Hue::Violet);
    stage.shared->formOffer = form;
    // Replaces the list of handlers rather than adding to it, so that closing runs CloseAll alone.
    close->handlers = {OP(form, CloseAll)};

    // Has to come before the loop, because AddOffer puts its tabs into this row.
    form.tab = AddRow(body, 8).Bottom(0, -76).Hidden();
    for (int k = 0; k < std::ssize(kOffers); ++k) form.tabs[k] = AddOffer(form, body, k);
    AddNoChargeNote(body).At(0, -372);

    const auto marker = AddNode(body).Bottom(0, -14).Hidden();
    // Bob and Rock work on the icon, a child, and leave the position of the marker itself alone.
    AddIcon(marker, "shop/egg", 56).With<Bob>(5.f, 0.8f).With<Rock>(10.f, 1.6f);
    form.animEgg = marker;
}

void AddFormDonate(Stage& stage) {
    auto& form = AddScreen<FormDonate>(stage);
    stage.shared->formDonate = form;
    AddBackdrop(form);
    for (int step = 0; step < std::ssize(kDonateLooks); ++step) AddDonateStep(form, step);

    const auto thanks = AddLoosePopup(form.object, "DonateThanks", {620, 680});
    // Kept apart from popUpDonate, so the list there holds nothing but the steps.
    form.BuyDonateSuccess = thanks;
    AddShowpiece(thanks, "shop/winged_heart", 230).At(0, 130);
    form.SuccessDonate = AddLabel(thanks, {}, Style::Body, {540, 160}).At(0, -90);
    AddButton(thanks, Hue::Green, "OK", OP(form, CloseThanks)).Bottom(0, 88);
}

void AddFormRemoveAdsPopUpBig(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormRemoveAdsPopUpBig>(stage, "RemoveAds", {640, 840});
    stage.shared->formRemoveAdsPopUpBig = form;
    form.isDelayClose = false;

    AddShowpiece(body, "shop/no_ads", 240).At(0, 200);
    AddIcon(body, "shop/heap", 150).At(130, 120);
    AddLabel(body, "AnnoyedAds", Style::Heading, {580, 0}).At(0, 10);
    form.InfoAds2 = AddLabel(body, {}, Style::Value, {580, 110}).At(0, -86);
    // Price and purchase both take form.kPack, so the button cannot show the price of another
    // pack.
    AddButton(body, Hue::Green, PriceOf(form.kPack), OP(form, PurchaseItem, form.kPack), kBuyButton).At(0, -220);
    AddNoChargeNote(body).Bottom(0, 84);
}

}  // namespace hf
