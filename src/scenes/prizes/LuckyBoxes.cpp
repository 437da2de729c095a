/*
 * Assembles the page of lucky boxes, with a panel for each kind, and the popup that lists drop
 * rates. The popup is built first because the info button of each panel is bound to it. A kind's
 * typeBox runs through everything as the index: it picks the colour, the popup's title, the video
 * reward and the panel's place in the form.
 */
#include "meta/boxes/FormLuckyBox.h"
#include "meta/boxes/OpenLuckyBox.h"
#include "meta/boxes/ShowInfoBox.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/PackWidgets.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

// By kind.
constexpr Color kBoxLight[kBoxKinds] = {Color::Hex(0xffc890), Color::Hex(0x7fd8ff), Color::Hex(0xff9090),
                                        Color::Hex(0xd9a8ff), Color::Hex(0xffe060)};

// One popup serves all kinds. Their titles are stacked at the same place and stored by typeBox, so
// showing a kind means showing its title and filling the shared slots.
ShowInfoBox& AddDropRates(Stage& stage) {
    auto [form, body, title, close] = AddPopup<ShowInfoBox>(stage, "DropRateInfomation", {680, 1000}, Hue::Blue);
    form.isDelayClose = false;
    for (const BoxKind& kind : BoxKind::All()) {
        form.arrObjectTitle[kind.typeBox] =
            AddLabel(body, kind.title, Style::Heading).Tint(kBoxLight[kind.typeBox]).Top(0, 96);
    }
    const auto grid = AddGrid(body, 3, 8).Top(0, 132);
    // Hanging from its top edge, the grid grows downwards from 132 however many rows it has.
    grid.object.SetPivot(Anchor::kTop);
    for (int slot = 0; slot < kBoxSlots; ++slot) {
        const auto row = AddWell(grid, {204, 102});
        // The icons are fixed here, which requires at least kBoxSlots reward keys. The two texts
        // stay empty for the form to fill.
        AddIcon(row, RewardPicture(BoxKind::tenPhanThuong()[slot]), 80).At(-54, 0);
        form.eachPresents[slot] = {row, AddLabel(row, {}, Style::Value, {110, 40}).FontSize(27).At(42, 20),
                                   AddLabel(row, {}, Style::Caption, {110, 36}).At(42, -20)};
    }
    AddLabel(body, "DropRateNote", Style::Small, {600, 66}).Bottom(0, 58);
    return form;
}

// Adds three ways to open: a held box, a video or gems. The held button spans x = -157 to 333,
// exactly the room that the video button (-157 to 155) and the gem button (163 to 333) take
// together, so it can stand in for both.
void AddOpeners(OpenLuckyBox& box) {
    const int kind = box.kind.typeBox;
    const auto held =
        AddButton(box.object, Hue::Gold, "OpenLuckyBox", OP(box, KiemTraSLBox, kind), {490, 84}).Bottom(88, 54);
    box.Free = held;
    box.SL = AddSticker(held.Face(), {}, Hue::Red, 100).At(184, 6).Label();

    // Relies on the video rewards for boxes being consecutive and in the order of the kinds: kind
    // 2 uses kFirstLuckyBox + 2.
    const auto video = AddVideoButton(box.object, VideoReward::kFirstLuckyBox + kind, {}, {312, 84}).Bottom(-1, 54);
    box.VideoBox = video;
    box.CountDownVideo = video.Label().FontSize(24);

    const auto gems =
        AddButton(box.object, Hue::Green, RewardPicture("gem"), {}, OP(box, OpenLuckyCountNormalBox, kind), {170, 84});
    box.PaidByGem = gems.Bottom(248, 54);
    box.PriceGem = gems.Label();
}

OpenLuckyBox& AddBoxPanel(Object& list, const BoxKind& kind, ShowInfoBox& dropRates) {
    const auto card = AddCard(list, {696, 206});
    // The component has to receive its kind here, since AddOpeners reads it back from the box.
    auto& box = card.object.Add<OpenLuckyBox>(kind);
    const Color light = kBoxLight[kind.typeBox];
    AddGlow(card, 250, light).At(-254, 0);
    // Each kind gets a slightly different value, 2.0, 2.2, 2.4 and so on, so the icons do not bob
    // in unison.
    AddIcon(card, RewardPicture(kind.nameOfCountBox), 160).At(-254, 4).With<Bob>(4.f, 2.f + 0.2f * float(kind.typeBox));
    AddLabel(card, kind.title, Style::Heading, {410, 48}).AlignLeft().Tint(light).Top(52, 36);
    // The description's key is the title's key with an "i" in front, so a new kind needs both
    // texts.
    AddLabel(card, "i" + kind.title, Style::Small, {410, 0}).AlignLeft().Top(52, 80);
    AddPictureButton(card, "icons/info", OP(dropRates, Show, kind.typeBox), {68, 68}).Top(300, 48);
    AddOpeners(box);
    return box;
}

}  // namespace

void AddFormLuckyBox(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormLuckyBox>(stage, "LuckyBoxTitle");
    stage.home->formLuckyBox = form;
    ShowInfoBox& dropRates = AddDropRates(stage);
    const auto list = AddScrollList(body, {}, Layout::kColumn, 8).Fill(0, 4);
    for (const BoxKind& kind : BoxKind::All())
        form.LuckyBox[kind.typeBox] = AddBoxPanel(list.Content(), kind, dropRates);
}

}  // namespace hf
