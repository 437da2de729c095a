/*
 * Supplies the pieces that several menu screens have in common: boss portraits, a bar that shows a
 * pager's position, and the fighter pager with its showroom and preview. AddFighterPager borrows
 * the preview from the home's formFighter, so AddFireAnim has to have run for that form first.
 * Pages and icons are both built from FighterData::Records() in the same order, which makes one
 * index fit all of the pager's lists.
 */
#include "scenes/menus/MenuParts.h"

#include "engine/ui/Canvas.h"
#include "meta/fighters/FireAnim.h"
#include "meta/fighters/FormFighter.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

// Heights above the bottom of the screen.
constexpr float kIconRow = kFighterPanelHeight + 52.f, kNameLine = kIconRow + 86.f, kShip = kNameLine + 150.f;

// Sizes and moves its object through anchors alone, as shares of the bar, so it fits a bar of any
// width.
class PagerThumb : public Component {
public:
    explicit PagerThumb(Ref<Pager> pager) : pager(pager) {}

    void OnLateUpdate() override {
        // With four pages the thumb is a quarter of the bar. Progress 0.5 puts its left edge at
        // 0.5 * 0.75 = 0.375, and progress 1 at 0.75, flush with the end. The pager needs at least
        // one page.
        const float share = 1.f / float(pager->PageCount());
        const float left = pager->Progress() * (1.f - share);
        object.SetAnchors({left, 0.f}, {left + share, 1.f});
    }

private:
    Ref<Pager> pager;
};

// The pages carry only the names: the ship itself stays in the middle.
void AddPages(FighterPager& form, Object& body) {
    const auto pager = AddPager(body, {}, 0.f).Fill(0.f, 0.f, 0.f, kNameLine - 36.f);
    form.chosenByDrag = pager;
    // Without padding and with the content held at the left, the 720-wide pages start flush with
    // the edge.
    pager.Content().Get<Layout>().padding = {};
    pager.Content().SetAnchor(Anchor::kBottomLeft).SetPivot(Anchor::kBottomLeft);
    for (const InfoFighter& fighter : FighterData::Records()) {
        const auto page = AddNode(pager.Content(), {720.f, 72.f});
        form.typeplayer_2_type.push_back(AddLabel(page, Plain(fighter.name), Style::Title).FontSize(46.f));
    }
    AddPagerBar(body, pager.main, 220.f).Bottom(0.f, kNameLine - 30.f);
}

// Builds two cards for each fighter in the same button, a dim one and a larger gold one, and
// stores them in parallel lists so that the choice can be shown by switching between them.
void AddIcons(FighterPager& form, Object& body, bool robots) {
    const auto row = AddRow(body, 6.f).Bottom(0.f, kIconRow);
    for (const InfoFighter& fighter : FighterData::Records()) {
        const Picture portrait = robots ? fighter.RobotPortrait() : fighter.Portrait();
        const auto button = AddPictureButton(row, {}, OP(form, ChosenPlayer, fighter.id_Fighter), {94.f, 92.f});
        const auto idle = AddCard(button.Face(), {94.f, 88.f});
        AddIcon(idle, portrait, 70.f).Tint(Color::Hex(0xb8b4d8));
        const auto chosen = AddCard(button.Face(), {98.f, 94.f}, Hue::Gold);
        AddIcon(chosen, portrait, 84.f);
        form.typeplayer_mini.push_back(idle);
        form.typeplayer_mini2.push_back(chosen);
    }
}

}  // namespace

Widget<BossPortrait> AddBossPortrait(Object& parent, int boss, float side) {
    const auto portrait = AddWidget<BossPortrait>(parent, "Boss", {}, side);
    portrait->Show(boss);
    return portrait;
}

Widget<Image> AddPagerBar(Object& parent, Pager& pager, float width) {
    const auto bar = AddPicture(parent, {}, {width, 5.f}, "PagerBar").Tint(kWhite.WithAlpha(0.15f));
    // Gets no size, because PagerThumb sets its extent each frame.
    AddPicture(bar, {}, {}, "Thumb").Tint(kSkyText).With<PagerThumb>(Ref<Pager>(pager));
    return bar;
}

Widget<> AddShowroom(FormBase& form) {
    // A nested canvas has its own sorting order, which lets the sky lie behind the ship while the
    // rest of the form stays in front.
    const auto room = AddNode(form.object).Fill().With<Canvas>(Canvas::Mode::Nested, kBehindWorldOrder);
    AddSky(room);
    AddPicture(room, "menus/beam", {420.f, 760.f}).Bottom(0.f, kShip + 300.f);
    AddPicture(room, "menus/stand").Bottom(0.f, kShip - 84.f);
    return room;
}

void AddFighterPager(Stage& stage, FighterPager& form, Object& body, bool robots) {
    // Reads through formFighter, so that form must already be in the registry with its preview
    // set.
    form.fireanim = stage.home->formFighter->fireanim;
    form.imagePlane = AddShowroom(form);
    AddPages(form, body);
    AddIcons(form, body, robots);
    form.Previous =
        AddIconButton(body, Hue::Blue, "icons/left", OP(form, PreviousPlayer), 80.f).Bottom(-304.f, kNameLine + 14.f);
    form.Next =
        AddIconButton(body, Hue::Blue, "icons/right", OP(form, NextPlayer), 80.f).Bottom(304.f, kNameLine + 14.f);
}

void AddFireAnim(Stage& stage, FighterPager& form) {
    // Lives under the stage's screens and not under the form, since other pagers share it. It
    // stands at kShip, the height from which the showroom places its beam and stand.
    form.fireanim = AddWidget<FireAnim>(stage.screens, "FireAnim", {}).Bottom(0.f, kShip).Hidden();
    form.fireanim->controller = stage.controller;
}

}  // namespace hf
