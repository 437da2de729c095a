/*
 * Builds the settings, update, inventory, rating and other-game screens. Each function opens a
 * pop-up or page, stores the form in the stage's home or in-game set, and fills its body with
 * widgets. What the form must read or change later is stored in its fields, and the rest is plain
 * decoration. The inventory files its labels under reward keys and its pictures under fighter ids,
 * so those keys must match the ones the form looks up.
 */
#include "meta/home/FormInventory.h"
#include "meta/home/FormPushGame.h"
#include "meta/home/FormRate5Star.h"
#include "meta/home/FormSetup.h"
#include "meta/home/FormUpdateVersion.h"
#include "meta/skins/Skin.h"
#include "platform/Settings.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

// A heading over a grid of the inventory.
Widget<Layout> AddShelf(Object& list, const char* heading, int columns) {
    // The heading and the grid are two separate children of the list, so the column layout sets
    // one under the other. The caller fills the returned grid.
    AddLabel(list, heading, Style::Heading, {640, 60}).FontSize(32).Tint(kSkyText);
    return AddGrid(list, columns, 10);
}

}  // namespace

void AddFormSetup(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormSetup>(stage, "SettingsTitle", {640, 700}, Hue::Blue);
    stage.home->formSetup = form;
    // The init capture gives the lambda a plain variable, because before C++20 a structured
    // binding can't be captured by name. The caption stands 58 above the icon's centre, so a row
    // at 170 has its caption at 228 and leaves the middle free for the control.
    const auto addRow = [body = body](Picture icon, const char* caption, float y) {
        AddIcon(body, icon, 72).At(-236, y);
        AddLabel(body, caption, Style::Caption, {420, 0}).AlignLeft().At(50, y + 58);
    };
    addRow("icons/sound", "SoundVolume", 170);
    form.SoundVolume = AddSlider(body, 400).At(50, 170);
    addRow("icons/music", "MusicVolume", 30);
    form.MusicVolume = AddSlider(body, 400).At(50, 30);
    form.Version_text = AddLabel(body, {}, Style::Small).Bottom(0, 50);
    addRow("icons/language", "Language", -120);
    form.dropChosenLanguage = AddDropdown(body, {"English", "Tiếng Việt"}, 420).At(50, -124);
}

void AddFormUpdateVersion(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormUpdateVersion>(stage, "NewVersion", {600, 540}, Hue::Blue);
    stage.home->formUpdateVersion = form;
    AddIcon(body, "icons/upgrade", 150).Top(0, 160).With<Bob>();
    AddLabel(body, "NewVersionInfo", Style::Body, {520, 120}).Top(0, 308);
    const auto answers = AddRow(body).Bottom(0, 92);
    AddButton(answers, Hue::Blue, "Later", OP(form, No), {250, 92});
    // Without a store link there is nowhere to send the player, so the row then holds the "Later"
    // button alone.
    if (!Settings::current.links.store.empty()) AddButton(answers, Hue::Green, "UpdateNow", OP(form, Yes), {250, 92});
}

void AddFormInventory(Stage& stage) {
    auto [form, body, title, close] = AddPage<FormInventory>(stage, "InventoryTitle");
    stage.home->formInventory = form;
    form.colorDark = Color::Hex(0x1b1038, 0.75f);
    Object& list = AddScrollList(body, {}, Layout::kColumn, 8).Fill(0, 8, 0, 8).Content();

    const auto boosters = AddShelf(list, "InventoryBoosters", 6);
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        // The keys run from "Present0" up to kBoosterCount - 1. The same key picks the slot's
        // reward and files its label in `count`, so the two can't drift apart.
        const std::string key = "Present" + std::to_string(booster);
        form.count[key] = AddRewardSlot(boosters, key, 0, 106).Size(106, 124).Label();
    }
    const auto boxes = AddShelf(list, "InventoryBoxes", 5);
    for (const char* key :
         {"CountNormalBox", "CountEpicBox", "CountSuperRareBox", "CountMysticBox", "CountUniqueBox"}) {
        form.count[key] = AddRewardSlot(boxes, key, 0, 129).Label();
    }
    const auto hangar = AddShelf(list, "InventoryFighters", 3);
    // The maps are filled by the fighter's id and not by its position in the records, so the order
    // of the records only decides the order of the cards.
    for (const InfoFighter& fighter : FighterData::Records()) {
        const auto bay = AddCard(hangar, {222, 196});
        const int i = fighter.id_Fighter;
        AddLabel(bay, Plain(fighter.name), Style::Value, {200, 0}).FontSize(26).Top(0, 26);
        form.fighters[i] = AddIcon(bay, fighter.Portrait(), 98).At(-52, 2);
        // The second portrait is the one with the skin. It stands 104 to the right of the plain
        // one, and the piece count for that skin goes below them.
        form.fightersSkin[i] = AddIcon(bay, fighter.Portrait(true), 98).At(52, 2);
        AddIcon(bay, Skin::Of(i).sprPiece, 40).Bottom(-46, 28);
        form.fightersSetPuzzle[i] = AddLabel(bay, {}, Style::Value, {110, 0}).FontSize(26).AlignLeft().Bottom(36, 26);
    }
}

void AddFormRate5Star(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormRate5Star>(stage, "RateTitle", {620, 500}, Hue::Gold);
    stage.ingame->formRate5Star = form;
    // With the close button hidden, the ways out built here are the stars and the "NoThanks" link,
    // which itself starts hidden and is left to the form to show.
    close.Hidden();
    AddLabel(body, "RateQuestion", Style::Body, {520, 100}).Top(0, 140);
    // Centres the row on the third star: star 1 lies at -216, star 3 at 0 and star 5 at 216.
    const auto x = [](int star) { return 108 * float(star - 3); };
    for (int star = 1; star <= 5; ++star) {
        AddPictureButton(body, "icons/star_empty", OP(form, AgreeRate5Star, star), {100, 100}).At(x(star), -20);
    }
    // The yellow stars are added after the empty ones and at the same places, so a shown star
    // covers its empty one. They have a parent of their own, where the child at index 0 is star 1;
    // other children there would shift that count.
    form.YellowStarParent = AddNode(body);
    for (int star = 1; star <= 5; ++star)
        AddIcon(*form.YellowStarParent, "icons/star", 100).At(x(star), -20).Hidden().With<PopIn>();
    form.btnNoThanks = AddLink(body, "NoThanks", OP(form, Close)).Bottom(0, 76).Hidden();
}

void AddFormPushGame(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormPushGame>(stage, "OtherGame", {600, 680}, Hue::Violet);
    stage.ingame->formPushGame = form;
    // As in the rating pop-up, the link that closes the form starts hidden and is kept for the
    // form to reveal.
    close.Hidden();
    form.push_avt = AddIcon(AddWell(body, {240, 240}).Top(0, 210), "icons/gift", 210);
    form.push_name = AddLabel(body, {}, Style::Value, {520, 84}).At(0, -44);
    AddButton(body, Hue::Green, "HaveALook", OP(form, click_download_push), {380, 100}).Bottom(0, 180);
    form.btnNoThanks = AddLink(body, "NoThanks", OP(form, Close)).Bottom(0, 72).Hidden();
}

}  // namespace hf
