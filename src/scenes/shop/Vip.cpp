/*
 * Builds two VIP screens for the home scene: the full VIP page and the popup with the daily gift.
 * The page's body carries one Control_VipSystem, and three helpers in turn add the standing, the
 * level and the claim widgets, storing references to them in that control. Several labels start
 * empty and the medals start hidden, because the control is what has the references to fill and
 * show them. Both builders write into stage.home, so it must be set before they run.
 */
#include "meta/shop/FormShopCoin.h"
#include "meta/vip/Control_VipSystem.h"
#include "meta/vip/FormEarnGiftSubEachDay.h"
#include "meta/vip/FormVipMenu.h"
#include "meta/vip/VipStatic.h"
#include "scenes/Assemblies.h"
#include "scenes/shop/PackWidgets.h"

namespace hf {
namespace {

// A medal for each level, all hidden.
std::vector<Ref<Object>> AddMedals(Object& parent, float side) {
    std::vector<Ref<Object>> medals;
    // Level 0 has a medal too, so the list holds kTopLevel + 1 entries and a medal's index is its
    // level.
    for (int level = 0; level <= VipStatic::kTopLevel; ++level) {
        const auto medal = AddIcon(parent, "vip/level" + std::to_string(level), side).Hidden();
        // The number scales with its medal: a side of 104 gives font size 26, and 250 gives 62.5.
        AddLabel(medal, Plain(std::to_string(level)), Style::Title, {120, 0}).FontSize(side / 4.f).At(0, -side / 32.f);
        medals.push_back(medal);
    }
    return medals;
}

// Takes both objects because the button opens the shop through the menu, while the medals and the
// label belong to the control.
void AddStanding(FormVipMenu& menu, Control_VipSystem& vip, Object& page) {
    const auto card = AddCard(page, {690, 112}).Top(0, 62);
    vip.SymbolSmaill = AddMedals(AddNode(card).At(-280, 4), 104);
    vip.YourVip = AddLabel(card, {}, Style::Value, {310, 0}).AlignLeft().At(-66, 2);
    AddButton(card, Hue::Green, "VipGetPoints", OP(menu, OpenShopIAP, ShopTab::kCoins), {230, 80}).At(214, 2);
}

void AddLevel(Control_VipSystem& vip, Object& page) {
    const auto symbol = AddNode(page).At(0, 300);
    AddRays(symbol, 300);
    // A second, larger set than SymbolSmaill. Both come from AddMedals, so one level number
    // indexes either.
    vip.each_main_symbol = AddMedals(symbol, 250);
    vip.Previous = AddIconButton(page, Hue::Blue, "icons/left", OP(vip, Prev_vip)).At(-250, 300);
    vip.Next = AddIconButton(page, Hue::Blue, "icons/right", OP(vip, Next_vip)).At(250, 300);

    const auto bar = AddProgressBar(page, {440, 44}, Hue::Gold).At(0, 156);
    // The picture and the text are two views of one bar, so a change of progress has to update
    // both.
    vip.imageProgress = bar;
    vip.textProgress = bar.Label();
    // The bar reaches 220 to each side of the centre. A label 110 wide at 284 starts at 229, which
    // leaves a gap of 9.
    vip.PreviousVip = AddLabel(page, {}, Style::Value, {110, 0}).At(-284, 156);
    vip.NextVip = AddLabel(page, {}, Style::Value, {110, 0}).Tint(kGoldText).At(284, 156);
    vip.YouNeedVp = AddLabel(page, {}, Style::Body, {680, 0}).FontSize(28).At(0, 106);

    const auto benefits = AddPanel(page, {690, 400}).At(0, -126);
    AddLabel(benefits, "benefit", Style::Caption).Top(0, 38);
    // A list that starts under its caption, however few lines a level has.
    vip.Info = AddLabel(benefits, {}, Style::Body, {620, 316}).AlignTop().At(0, -30);
    vip.Info->style.lineSpacing = 1.2f;
}

// The claim button, the lock and the tick share one spot and overlap, so just one of them should
// be active at a time. None is hidden here.
void AddClaim(Control_VipSystem& vip, Object& page) {
    const auto card = AddCard(page, {690, 190}).Bottom(0, 106);
    AddLabel(card, "YourReward", Style::Caption, {400, 0}).At(-124, 68);
    const auto row = AddRow(card, 10).At(-124, -16);
    // The loop takes references because it writes the new widgets back into the control. The size
    // of Image_Text_Reward sets how many slots there are.
    for (auto& reward : vip.Image_Text_Reward) {
        const auto slot = AddRewardSlot(row, {}, 0, 126);
        reward = {slot, slot.Icon(), slot.Label()};
    }

    const auto place = AddNode(card).At(214, 0);
    // Shared by the button and the locked picture, so that swapping them does not change the
    // outline.
    const Vec2 size{230, 100};
    vip.ClaimVip = AddButton(place, Hue::Gold, "claim", OP(vip, EarnRewardVip), size).With<Pulse>();
    const auto locked = AddPicture(place, Hued("button", Hue::Grey), size);
    AddIcon(locked, "icons/lock", 60).At(0, 4);
    vip.notClaim = locked;
    const auto claimed = AddNode(place);
    AddIcon(claimed, "icons/tick", 84).At(0, 22);
    AddLabel(claimed, "VipClaimed", Style::Caption, {220, 0}).Tint(kGreenText).At(0, -40);
    vip.Claimed = claimed;
}

}  // namespace

void AddFormVipMenu(Stage& stage) {
    auto [menu, body, title, close] = AddPage<FormVipMenu>(stage, Plain("VIP"));
    // It fills the page, so that the standing keeps to the top and the reward to the bottom of a tall screen.
    const auto page = AddWidget<Control_VipSystem>(body, "Control_VipSystem", {}).Fill();
    page.object.createAtLoad = true;
    stage.home->formVipMenu = menu;
    stage.home->control_Vipsystem = page;

    // The page goes in twice: page.main is the control that keeps the references, and page itself
    // is the parent of the new widgets.
    AddStanding(menu, page.main, page);
    AddLevel(page.main, page);
    AddClaim(page.main, page);
}

void AddFormEarnGiftSubEachDay(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormEarnGiftSubEachDay>(stage, "VipDailyGift", {660, 740}, Hue::Violet);
    stage.home->earnGiftSubEachDay = form;
    form.isDelayClose = false;

    AddShowpiece(body, "shop/crowned_heart", 230).At(0, 170);
    AddLabel(body, "VipDailyGiftInfo", Style::Body, {580, 0}).At(0, 16);
    AddGifts(body, form.Gifts(), 140).At(0, -100);
    AddButton(body, Hue::Gold, "claim", OP(form, EarnGift), {340, 100}).Bottom(0, 100);
}

}  // namespace hf
