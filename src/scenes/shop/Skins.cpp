/*
 * Builds the skin page and the notice about skin pieces. FormSkin is the page, but most of its
 * changing parts are handed to ControlSkin, which lives on the notice. So the notice is made
 * first, and the helpers then fill the panel with two overlapping groups, one for a skin still to
 * be won and one for a skin already owned.
 */
#include "meta/skins/ControlSkin.h"
#include "meta/skins/FormSkin.h"
#include "meta/skins/SetSkin.h"
#include "scenes/Assemblies.h"
#include "scenes/menus/MenuParts.h"
#include "scenes/shop/PackWidgets.h"

namespace hf {
namespace {

// `ControlSkin` itself only ever shows as this notice.
ControlSkin& AddPiecesNotice(Stage& stage) {
    auto [control, body, title, close] = AddPopup<ControlSkin>(stage, "SkinPiecesTitle", {620, 620});
    // The notice refers to its own object, the one that carries ControlSkin.
    control.thongBaoChuaDuManh = control.object;
    close->handlers = {OP(control, CloseTutorial)};
    AddShowpiece(body, RewardPicture("CountEpicBox"), 190).At(0, 115);
    AddLabel(body, "SkinPiecesInfo", Style::Body, {540, 120}).At(0, -60);
    AddButton(body, Hue::Gold, "SkinToBoxes", OP(control, GotoLuckyBox), {380, 96}).Bottom(0, 92);
    return control;
}

void AddWaysToOwn(FormSkin& form, ControlSkin& control, Object& panel) {
    const auto grid = AddNode(panel);
    // Visible from the start, while the group from AddWardrobe starts hidden, so the panel first
    // shows a skin as not yet owned.
    control.GridBeforeHasSkin = grid;
    AddLabel(grid, "Use_the_puzzle_pieces", Style::Small, {430, 0}).AlignLeft().At(92, 62);
    const auto bar = AddProgressBar(grid, {370, 44}, Hue::Gold).At(124, 14);
    control.piecesBar = bar;
    // The count is written on the bar itself, through the bar's own label.
    control.txt_CountGraft = bar.Label();
    control.imgPiece = AddIcon(grid, {}, 76).At(-90, 16);

    const Vec2 size{206, 96};
    // Three buttons of 206 with gaps of 10 take 638 of the panel's 700.
    const auto buttons = AddRow(grid, 10).At(0, -94);
    AddButton(buttons, Hue::Blue, "TestSkin", OP(form, Try), size);
    AddButton(buttons, Hue::Gold, "Craft", OP(form, Graft), size);
    // Has no caption yet, as its label is the price. The purchase goes to ControlSkin, while
    // trying and crafting go to the form.
    const auto buy = AddButton(buttons, Hue::Green, {}, OP(control, Purchase), size);
    control.btnBuySkin = buy;
    control.txt_Price = buy.Label();
    AddNoChargeNote(grid, 640).At(0, -176);
}

void AddWardrobe(FormSkin& form, ControlSkin& control, Object& panel) {
    const auto grid = AddNode(panel).Hidden();
    control.GridAffterHasSkin = grid;
    AddIcon(grid, "icons/tick", 56).At(-94, 36);
    AddLabel(grid, "Haveowned", Style::Heading, {360, 0}).AlignLeft().Tint(kGreenText).At(124, 36);
    // Use and its opposite lie at exactly the same place, so no more than one of them should be
    // shown at a time.
    control.Used = AddButton(grid, Hue::Gold, "Use", OP(form, Used), {360, 100}).At(0, -116);
    control.Unused_ = AddButton(grid, Hue::Blue, "UnUses", OP(form, UnUsed), {360, 100}).At(0, -116);
}

}  // namespace

// The fighter screen's firing preview shows through, above the panel.
void AddFormSkin(Stage& stage) {
    auto [form, body, title, close] = AddPage<FormSkin>(stage, "SkinTitle", false);
    AddShowroom(form);
    // Must precede the panel, whose widgets are stored in this object.
    ControlSkin& control = AddPiecesNotice(stage);
    stage.home->formSkin = form;
    stage.home->controlSkin = control;

    const auto panel = AddPanel(body, {700, 450}).Bottom(0, 235);
    const auto portrait = AddIcon(AddWell(panel, {184, 212}).At(-232, 88), {}, 168);
    // SetSkin sits on the portrait's own object and still needs to be told which image to change.
    control.portrait = portrait.object.Add<SetSkin>();
    control.portrait->myimage = portrait;
    // The texts start at -123, just right of the well, which ends at -140.
    control.txt_NameSkinFighter = AddLabel(panel, {}, Style::Heading, {440, 0}).FontSize(40).AlignLeft().At(97, 168);
    control.txt_Benefit_dame = AddLabel(panel, {}, Style::Value, {440, 0}).Tint(kGoldText).AlignLeft().At(97, 116);
    AddWaysToOwn(form, control, panel);
    AddWardrobe(form, control, panel);
}

}  // namespace hf
