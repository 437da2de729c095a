/*
 * Builds two screens that interrupt a game: a pause pop-up and a save-me screen with a gold
 * button, a video button and a link to refuse. Each function creates its form, stores it in
 * `stage.ingame`, then lays out the widgets and hands the form those it changes later.
 * `stage.ingame` must therefore exist before either call, and `stage.controller` too before the
 * second.
 */
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "services/ads/MrecManager.h"
#include "session/Done_GameController.h"
#include "session/hud/FormPause.h"
#include "session/hud/FormSaveMe.h"

namespace hf {

void AddFormPause(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormPause>(stage, "Paused", {540, 440}, Hue::Blue);
    stage.ingame->formPause = form;
    form.isDelayClose = false;
    form.object.Add<ObjectMrec>();
    close.Hidden();

    AddButton(body, Hue::Gold, "icons/play", "Resume", OP(form, Resume), {400, 110}).At(0, 50);
    AddButton(body, Hue::Blue, "icons/home", "HomeMenu", OP(form, HomeBtn), {400, 96}).At(0, -96);
}

void AddFormSaveMe(Stage& stage) {
    auto& form = AddScreen<FormSaveMe>(stage);
    stage.ingame->formSaveMe = form;
    AddShade(form.object, 0.8f);

    // The pop-up opens to a scale of 0.8.
    form.popup = AddNode(form.object);
    // The two scales cancel out: 1.25 x 0.8 = 1, so the panel ends at its written size of 600 by
    // 760.
    const auto panel = AddPanel(*form.popup, {600, 760}).Scale(1.25f);
    AddRibbon(panel, "SaveMe", Hue::Red, 540).Top(0, 0);
    AddGlow(panel, 380, kRedText).At(0, 170);
    AddPicture(panel, "results/heart").At(0, 170).With<Pulse>(0.08f, 1.f);
    form.countDownTime = AddLabel(panel, {}, Style::Title, {160, 100}).FontSize(84).At(0, 176);
    AddLabel(panel, "SaveMeQuestion", Style::Body, {520, 76}).At(0, 10);

    const Vec2 size{420, 100};
    const auto buy =
        AddButton(panel, Hue::Green, RewardPicture("gold"), Plain("0"), OP(form, Add_turn_by_2k_gold), size).At(0, -92);
    form.GoldHoiSinh = buy.Label();
    form.anhgemHoiSinh = buy.Icon();
    // A child of the form, not of the scaled pop-up. It still lines up with the buy button, since
    // -92 x 1.25 x 0.8 is -92 again.
    form.tranBtnBuy = AddNode(form.object, size).At(0, -92);
    form.QuangCaoHoiSinh =
        AddButton(panel, Hue::Violet, "icons/video", "Free", OP(form, OnClickWatchAds), size).At(0, -208).Hidden();
    AddLink(panel, "NoThanks", OP(*stage.controller, TuChoiHoiSinh)).Bottom(0, 68);
}

}  // namespace hf
