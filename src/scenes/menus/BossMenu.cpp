/*
 * Builds the boss mode page: a pager with a large portrait for each boss, a scrolling row of
 * numbered buttons below it, and three difficulty cards at the bottom. The widgets that the form
 * works on are stored in its fields, and the form itself in `stage.home`. The page, button and
 * panel of one boss share a zero-based index, so one loop builds them together.
 */
#include "meta/modes/FormBoss.h"
#include "scenes/Assemblies.h"
#include "scenes/menus/MenuParts.h"

namespace hf {
namespace {

constexpr float kButtonSide = 110.f, kButtonGap = 10.f;
// The difficulty cards and the row of bosses take this much of the body's bottom.
constexpr float kLowerPart = 500.f;
constexpr Vec2 kPageSize{720.f, 470.f};

void AddBossPage(FormBoss::BossPanel& panel, Object& pages, int boss) {
    // The outer node gives the pager a page of fixed size; the form is handed the inner one.
    const auto root = AddNode(AddNode(pages, kPageSize));
    panel.root = root;
    const auto open = AddRays(root, 620.f, Color::Hex(0xff6a8a)).Hidden();
    panel.open = open;
    AddGlow(root, 620.f, Color::Hex(0x9a5cff));
    panel.looks.push_back(AddBossPortrait(root, boss, 430.f).Tint(kUnmetBoss));

    const auto locked = AddNode(root);
    panel.locked = locked;
    AddIcon(locked, "icons/lock", 130.f);
    const auto level = AddPicture(locked, "kit/pill", {230.f, 54.f}).At(0, -104);
    AddLabel(level, "Level", Style::Value, {120.f, 0.f}).AlignRight().At(-42, 0);
    // Boss 0 shows `kLevelsEachBoss` itself, boss 2 three times that.
    AddLabel(level, Plain(std::to_string(kLevelsEachBoss * (boss + 1))), Style::Value, {60.f, 0.f})
        .AlignLeft()
        .At(60, 0);
}

void AddBossButton(FormBoss& form, FormBoss::BossPanel& panel, Object& row, int boss) {
    const Vec2 size{kButtonSide, kButtonSide};
    const auto button = AddPictureButton(row, Hued("card", Hue::Indigo), OP(form, OpenEachBoss, boss), size);
    panel.frame = AddCard(button.Face(), size, Hue::Gold);
    const auto portrait = AddBossPortrait(button.Face(), boss, 98.f).Tint(kUnmetBoss);
    // Holds the small portrait still; the large one on the page keeps its time scale.
    portrait->timeScale = 0.f;
    panel.looks.push_back(portrait);
    AddLabel(button.Face(), Plain(std::to_string(boss + 1)), Style::Value, {44.f, 32.f}).FontSize(22.f).At(-34, 36);
}

void AddBossChoice(FormBoss& form, Object& body) {
    const auto upper = AddNode(body).Fill(0.f, 0.f, 0.f, kLowerPart);
    const auto pager = AddPager(upper, {}, 0.f).Fill();
    pager.Content().Get<Layout>().padding = {};
    // Raised to clear the name: in a body 1090 high the upper part is 590, the page ends 199 below
    // its centre and the name sits 239 below.
    pager.Content().SetLocalPosition({0.f, 36.f});
    form.chosenBoss = pager;
    form.txtNameOfBoss = AddLabel(upper, {}, Style::Title, {680.f, 0.f}).FontSize(48.f).Tint(kGoldText).Bottom(0, 56);
    AddPagerBar(upper, pager.main, 300.f).Bottom(0, 16);
    form.previousBTN = AddIconButton(upper, Hue::Blue, "icons/left", OP(form, PreviousBoss), 80.f).At(-308, 36);
    form.nextBTN = AddIconButton(upper, Hue::Blue, "icons/right", OP(form, NextBoss), 80.f).At(308, 36);

    // Spans 358 to 498 above the bottom: just inside the lower part, and clear of the difficulty
    // cards, which end at 344.
    const auto well = AddWell(body, {700.f, 140.f}).Bottom(0, kLowerPart - 72.f);
    const auto row = AddScrollList(well, {684.f, 130.f}, Layout::kRow, kButtonGap);
    form.listBtnBoss = row;
    form.buttonPitch = kButtonSide + kButtonGap;
    for (int boss = 0; boss < FormBoss::total_num_boss; ++boss) {
        // The page comes first, so `looks` holds the large portrait and then the small one.
        // Handlers bind the form and the index, not this reference, so adding more panels can't
        // leave them with a stale one.
        FormBoss::BossPanel& panel = form.typeboss_2_type.emplace_back();
        AddBossPage(panel, pager.Content(), boss);
        AddBossButton(form, panel, row.Content(), boss);
    }
}

FormBoss::DifficultyCard AddDifficulty(Object& row, const char* name, Hue hue, Handler onTap) {
    FormBoss::DifficultyCard parts;
    const auto card = AddCard(row, {226.f, 320.f});
    // The star, the sticker and the coins each have a band of their own.
    AddIcon(card, "icons/star_empty", 84.f).Top(0, 58);
    // Lies exactly over the empty star, which shows once this one is hidden.
    parts.star = AddIcon(card, "icons/star", 84.f).Top(0, 58);
    parts.coin = AddPriceTag(card, "gold", {}, 180.f).Top(6, 182).Label();
    parts.FirstBonus = AddSticker(card, "FirstWin", Hue::Red, 190.f).Turn(4.f).Top(0, 128);
    const auto button = AddButton(card, hue, name, std::move(onTap), {204.f, 92.f}).Bottom(0, 60);
    button.Label().FontSize(32.f);
    const auto lock = AddPicture(button.Face(), Hued("button", Hue::Grey), {204.f, 92.f}).Tint(kBlack.WithAlpha(0.5f));
    AddIcon(lock, "icons/lock", 52.f).Pin(Anchor::kTopRight, -16, -10);
    parts.lock = lock;
    return parts;
}

}  // namespace

void AddFormBoss(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormBoss>(stage, "BossMode");
    stage.home->formBoss = form;
    AddBossChoice(form, body);
    const auto row = AddRow(body, 11.f).Bottom(0, 184);
    form.difficulties = {AddDifficulty(row, "EaseInGame", Hue::Green, OP(form, Press_Easy)),
                         AddDifficulty(row, "MediumInGame", Hue::Gold, OP(form, PressMedium)),
                         AddDifficulty(row, "HardInGame", Hue::Red, OP(form, PressHard))};
    form.dark_background = AddShade(form.object, 0.4f).Hidden();
}

}  // namespace hf
