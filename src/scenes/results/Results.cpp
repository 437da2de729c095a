/*
 * Builds the screens that end a battle: the victory banner, the campaign win, the defeat, the
 * daily challenge result, the gift popup and the bar of buttons beneath them. Each Add function
 * for a form makes its widgets, stores the form in stage.ingame and hands the form the widgets it
 * has to change later. Labels made with empty text wait for their form to write them. The campaign
 * and defeat forms hold just empty places for their buttons, while the buttons themselves belong
 * to FormAllButon. AddFormWinCampaign has to run before AddPanelGiftEndGame, which writes into the
 * win form.
 */
#include "engine/draw/Particles.h"
#include "engine/rig/Rig.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/PackWidgets.h"
#include "services/ads/MrecManager.h"
#include "session/results/FormAllButon.h"
#include "session/results/FormDefeat.h"
#include "session/results/FormShowVictoryStep1.h"
#include "session/results/FormWinCampaign.h"
#include "session/results/FormWinDailyChallenger.h"
#include "session/results/InfoGiftDailyChalenger.h"
#include "session/results/PanelGiftEndGame.h"

namespace hf {
namespace {

// The row of buttons under every result: home, then a lesser and a main one.
constexpr float kButtonRow = -452, kHomeX = -282, kLesserX = -98, kMainX = 186;
// Measured from its centre, a lesser button covers -98 ± 128, so -226 to 30, and a main one 186 ±
// 144, so 42 to 330. That leaves 12 units between them, so a wider button needs a new x as well.
constexpr Vec2 kLesserSize{256, 100}, kMainSize{288, 100};

// The node draws nothing: it marks where a button of FormAllButon can stand. It has the main size
// even at kLesserX.
Widget<> AddButtonPlace(FormBase& form, float x) { return AddNode(form.object, kMainSize).At(x, kButtonRow); }

// The panel of a result, and the place above its ribbon where a crest goes.
struct ResultPanel {
    // Sits beside the panel in the frame, not inside it, at 392 above the frame's centre. The
    // panel is 640 high, so its top edge is at 320 and the crest's centre 72 above that.
    Widget<> crest;
    Widget<Image> panel;
    Widget<Text> title;
};

// Crest and panel share one springing frame, so they move in together. The title returned is the
// ribbon's label, which lets a caller pass empty words and have the form write the title later.
ResultPanel AddResultPanel(FormBase& form, const Words& title, Hue hue) {
    const auto frame = AddSpringingNode(form).At(0, -52);
    const auto crest = AddNode(frame).At(0, 392);
    const auto panel = AddPanel(frame, {620, 640});
    return {crest, panel, AddRibbon(panel, title, hue).Top(0, 0).Label()};
}

// Rays and stars hang on one node, so a form can show or hide the whole crest through a single
// reference, as the daily result does with imgWin.
Widget<> AddStars(Object& crest) {
    const auto stars = AddNode(crest);
    AddRays(stars, 760).At(0, -60).Tint(kGoldText.WithAlpha(0.5f));
    stars.object.AddChild("Stars").Add<Rig>("results/victory", "idle");
    return stars;
}

Widget<Image> AddBrokenEgg(Object& crest) { return AddPicture(crest, "results/splat").At(0, 16).With<Rock>(3.f, 3.f); }

// Takes the base ResultScreen, so the win and the defeat share it. The last two nodes are empty
// places for the rank text and the rank button. Across the well's 540 units the caption covers
// -255 to -65, the text -54 to 166 and the button 176 to 260, so there is little room to widen one
// of them.
void AddRank(ResultScreen& form, Object& panel) {
    const auto well = AddWell(panel, {540, 104}).Bottom(0, 84);
    AddLabel(well, "LocalRank", Style::Caption, {190, 80}).At(-160, 0);
    form.TextWordRank = AddNode(well, {220, 80}).At(56, 0);
    form.btnWorldRank = AddNode(well, {84, 84}).At(218, 0);
}

// The offer of double coins for good, as one pack's button.
Widget<Button> AddDoublingOffer(FormWinCampaign& form, Object& row, int pack) {
    // The price is the button's own label, moved down to -30 to leave the upper half of the face
    // to the caption. The pack number is bound into the handler, so the price shown and the pack
    // bought come from the same argument.
    const auto offer = AddButton(row, Hue::Violet, PriceOf(pack), OP(form, PurchaseItem, pack), {250, 150}).Hidden();
    offer.Label().Size(220, 44).At(0, -30);
    AddLabel(offer.Face(), "DoubleCoinsForGood", Style::Value, {226, 66}).FontSize(26).At(0, 30);
    return offer;
}

}  // namespace

void AddResultShadows(Stage& stage) {
    // The first lets the fingers through: the ship still collects drumsticks under the victory banner.
    stage.ingame->mashShadowInGame = AddPicture(stage.screens, {}).Tint(kBlack.WithAlpha(0.3f)).Fill().Hidden();
    stage.ingame->Dark_ground_ingame = AddShade(stage.screens, 0.4f).Hidden();
}

void AddFormShowVictoryStep1(Stage& stage) {
    auto& form = AddScreen<FormShowVictoryStep1>(stage);
    stage.ingame->formShowVictoryStep1 = form;

    const auto banner = AddNode(form.object).At(0, 200);
    // Rays and sparks both hang on this hidden node, so the form sets them off together by showing
    // it.
    form.Partical = AddNode(banner).Hidden();
    AddRays(*form.Partical, 700).Tint(kGoldText.WithAlpha(0.5f)).With<PopIn>();
    auto& sparks = form.Partical->AddChild("Sparks").Add<Particles>();
    sparks.pictures = {"icons/star"};
    sparks.burst = 28;
    sparks.speed = {260, 640};
    // Gravity pulls against the speeds above: a spark thrown straight up at 260 stops rising after
    // 0.5 s, and one at 640 after about 1.2 s. With lifetimes from 1 to 1.8 s, many sparks are
    // seen to fall again.
    sparks.gravity = {0, -520};
    sparks.lifetime = {1.f, 1.8f};
    sparks.size = {0.2f, 0.5f};
    sparks.spin = {-300, 300};
    form.skeletonGraphic = banner.object.AddChild("Stars", {0, 72}).Add<Rig>("results/victory");
    AddRibbon(banner, "Victory").With<PopIn>();
}

void AddFormWinCampaign(Stage& stage) {
    auto& form = AddScreen<FormWinCampaign>(stage);
    stage.ingame->formWinCampaign = form;
    AddShade(form.object, 0.7f);
    const auto [crest, panel, title] = AddResultPanel(form, {}, Hue::Red);
    AddStars(crest);
    form.txtTitle = title;

    form.YourScore = AddLabel(panel, {}, Style::Caption).Top(0, 100);
    form.total_victory = AddLabel(panel, {}, Style::Figure).FontSize(76).Size(540, 96).Top(0, 166);
    AddLabel(panel, "YourReward", Style::Caption).Top(0, 250);
    const auto rewards = AddRow(panel, 14).At(0, -42);
    const auto coins = AddRewardSlot(rewards, "gold");
    form.txtCoin = coins.Label();
    form.imgX2 = AddSticker(coins, Plain("x2"), Hue::Red, 76).Pin(Anchor::kTopRight, -14, -8).Hidden();
    // objFirst refers to the whole slot, so the gems, their amount and the sticker appear as one.
    // The slot starts hidden, since the reward isn't part of every win.
    const auto gems = AddRewardSlot(rewards, "gem").Hidden();
    form.txtFirst = gems.Label();
    AddSticker(gems, "FirstClear", Hue::Violet, 170).Top(0, -2);
    form.objFirst = gems;
    // Two buttons for the same offer, with different packs and prices; just the second carries a
    // label for the time left. Both start hidden, and the form picks between them.
    form.X2foreverNoSaleBtn = AddDoublingOffer(form, rewards, 26);
    const auto sale = AddDoublingOffer(form, rewards, 60);
    form.TextTimeLeftSaleX2Coin =
        AddSticker(sale.Face(), {}, Hue::Red, 160).Pin(Anchor::kBottomRight, -56, -10).Label();
    form.X2ForeverSaleBtn = sale;
    AddRank(form, panel);

    form.ReplayBtn = AddButtonPlace(form, kLesserX);
    form.tranNextLevelCampaign = AddButtonPlace(form, kMainX);
}

void AddFormDefeat(Stage& stage) {
    auto& form = AddScreen<FormDefeat>(stage);
    stage.ingame->formDefeat = form;
    form.object.Add<ObjectMrec>();
    AddBackdrop(form);
    const auto [crest, panel, title] = AddResultPanel(form, "Defeat", Hue::Grey);
    AddBrokenEgg(crest);

    form.DF_Score_Title = AddLabel(panel, {}, Style::Caption).Top(0, 100);
    form.total_defeat = AddLabel(panel, {}, Style::Figure).FontSize(76).Size(540, 96).Top(0, 166);
    form.DF_Coin_title = AddLabel(panel, {}, Style::Caption).Top(0, 250);
    // This amount is fixed: no field of the form keeps the label, so the form has no handle for
    // changing it as it has for the score.
    AddRewardSlot(panel, "gold").At(-190, -42).Label()->text = "0";
    AddLabel(panel, "DefeatAdvice", Style::Body, {370, 150}).FontSize(28).AlignLeft().At(92, -42);
    AddRank(form, panel);

    form.tranUpgradeCampaign = AddButtonPlace(form, kLesserX);
    form.ReplayCampaign = AddButtonPlace(form, kMainX);
}

void AddFormAllButon(Stage& stage) {
    auto& form = AddScreen<FormAllButon>(stage);
    stage.ingame->formAllButon = form;
    Object& bar = form.object;
    // Home alone gets a position here. The other three go where the current result wants them:
    // replay has its place at kLesserX after a win but at kMainX after a defeat.
    form.HomeBtn = AddIconButton(bar, Hue::Blue, "icons/home", OP(form, Home), 100).At(kHomeX, kButtonRow).Hidden();
    form.Replay = AddButton(bar, Hue::Blue, "icons/replay", "Replay", OP(form, RePlay), kLesserSize).Hidden();
    form.btnUpgrade =
        AddButton(bar, Hue::Green, "icons/upgrade", "UpgradeFighter", OP(form, Upgrade), kLesserSize).Hidden();
    form.nextLevelCampaign =
        AddButton(bar, Hue::Gold, "icons/next", "NextLevel", OP(form, NextLevel), kMainSize).Hidden();
    // Beside an icon a word that wraps looks broken, so a long one shrinks on its line instead.
    for (const Ref<Object>& button : {form.Replay, form.btnUpgrade, form.nextLevelCampaign}) {
        for (Text* label : button->FindAllInChildren<Text>()) label->style.wrap = false;
    }
}

void AddPanelGiftEndGame(Stage& stage) {
    auto [form, body, title, close] = AddPopup<PanelGiftEndGame>(stage, "BonusGift", {580, 700}, Hue::Violet);
    stage.ingame->PanelGiftEndGame_ = form;
    form.isDelayClose = false;
    // With the cross hidden, the popup offers the player two ways on: the Get button and the link
    // below it.
    close.Hidden();

    AddRays(body, 400).At(0, 130);
    AddPicture(body, "results/gift").At(0, 130).With<Rock>(5.f, 1.4f);
    AddLabel(body, "BonusGiftInfo", Style::Body, {500, 80}).At(0, -56);
    const auto get = AddButton(body, Hue::Violet, "icons/video", "Get", OP(form, OnClickGet), {380, 104}).At(0, -168);
    // The win form keeps the video icon of this popup's button, so formWinCampaign must already be
    // set here.
    stage.ingame->formWinCampaign->SymbolAds = get.Icon();
    AddLink(body, "NoThanks", OP(form, OnClickNoThanks)).Bottom(0, 70);
}

void AddDailyRewards(Stage& stage) { stage.root.AddChild("DailyRewards").Add<InfoGiftDailyChalenger>(); }

void AddFormWinDailyChallenger(Stage& stage) {
    auto& form = AddScreen<FormWinDailyChallenger>(stage);
    stage.ingame->formWinChallenger = form;
    AddShade(form.object, 0.7f);
    // One form serves both outcomes. Stars and broken egg share the crest, and the two reward
    // labels share one spot on the panel; none of them is hidden here, so the form must show one
    // of each pair.
    const auto [crest, panel, title] = AddResultPanel(form, {}, Hue::Red);
    form.imgWin = AddStars(crest);
    form.imgLost = AddBrokenEgg(crest);
    form.titleText = title;

    form.yourRewardWin = AddLabel(panel, {}, Style::Body, {540, 110}).Top(0, 130);
    form.yourRewardDefeat = AddLabel(panel, {}, Style::Heading, {540, 110}).Tint(kGoldText).Top(0, 130);
    const auto rewards = AddRow(panel, 14).At(0, 26).With<PopIn>();
    form.AllVic = rewards;
    // The order is gold, gem, card, and allX2 is filled in the same order, so allX2[1] is the
    // gem's sticker. Keep both in step when adding a slot.
    const std::array slots{AddRewardSlot(rewards, "gold", 0, 172), AddRewardSlot(rewards, "gem", 0, 172),
                           AddRewardSlot(rewards, {}, 0, 172)};
    form.txtCoin = slots[0].Label();
    form.txtGem = slots[1].Label();
    form.txtCard = slots[2].Label();
    form.imgCard = slots[2].Icon().With<PopIn>();
    form.imgCard->picture = "results/cardBack";
    // Lies over the card's icon and stays hidden until the form plays the draw.
    form.animationCard = AddNode(slots[2]).At(0, 17).Hidden();
    form.animationCard->Add<Rig>("results/card_draw", "spin");
    for (const auto& slot : slots)
        form.allX2.push_back(AddSticker(slot, {}, Hue::Red, 76).Pin(Anchor::kTopRight, -20, -8).Hidden().Label());

    const auto offer = AddWell(panel, {544, 190}).Bottom(0, 128);
    form.dix = AddLabel(offer, {}, Style::Value, {510, 80}).Tint(kGoldText).At(0, 40);
    form.dix2 = AddLabel(offer, {}, Style::Body, {510, 80}).At(0, -40);
    // As tall as the two lines above together, 80 + 80 = 160, because it takes their place in the
    // well after a defeat.
    form.DixDefeat = AddLabel(offer, {}, Style::Body, {510, 160});

    // The captions, with their prices, are written as the offer shows.
    const auto addRerun = [&](Handler buy, Ref<Text>& caption) {
        const auto button = AddButton(form.object, Hue::Gold, "icons/replay", Plain({}), std::move(buy), {520, 100});
        caption = button.Label();
        return button.At(64, kButtonRow);
    };
    form.btnx2 = addRerun(OP(form, BuyIAPX2), form.captionX2);
    form.btnX4 = addRerun(OP(form, BuyIAPX4), form.captionX4);
}

}  // namespace hf
