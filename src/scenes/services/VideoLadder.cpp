/*
 * Builds the popup in which watched videos unlock a ladder of boxes. Each rung is made from one
 * entry of SuperAds::kLadder, and its changing parts go into arrays of the form under the same
 * index. The form then shows progress by switching those parts.
 */
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "services/screens/SuperAds.h"

namespace hf {
namespace {

void AddRung(SuperAds& form, Object& body, int no) {
    const SuperAds::Box& box = SuperAds::kLadder[no];
    const Vec2 size{560, 136};
    // Rungs climb from the bottom: rung 0 is at -110, rung 1 at 36. A step of 146 and a height of
    // 136 leave a gap of 10.
    const auto rung = AddCard(body, size).At(26, -110.f + 146.f * float(no));
    form.lightBox[no] = AddCard(rung, size, Hue::Violet);
    AddRewardSlot(rung, "gem", box.gems, 112).At(-212, 2);
    AddRewardSlot(rung, "gold", box.coins, 112).At(-94, 2);
    AddRewardSlot(rung, box.luckyBoxKey, 1, 112).At(24, 2);
    form.countVideoBigAds[no] = AddLabel(rung, {}, Style::Value, {170, 0}).FontSize(28).At(182, 42);
    AddIcon(rung, "icons/video", 64).At(182, -18);
    // Shares its centre with the video icon above and covers it when shown.
    form.claim[no] = AddButton(rung, Hue::Green, "LadderClaim", OP(form, EarnBigAds, no), {170, 80}).At(182, -18);
    form.tick[no] = AddIcon(rung, "icons/tick", 60).At(216, -28);
}

}  // namespace

void AddSuperAds(Stage& stage) {
    // The window is a separate hidden object around the form, and the form keeps it so that it can
    // be opened.
    const auto window = AddNode(stage.screens).Fill().Hidden();
    auto& form = AddScreen<SuperAds>(window.object);
    const auto body = DressPopup(form, "VideoLadder", {664, 960}, Hue::Violet).body;
    form.window = window;
    form.isDelayClose = false;
    stage.home->formSuperAds = form;

    // A bar 574 long, turned by 90 degrees to stand beside the rungs.
    form.progress = AddProgressBar(AddNode(body).At(-286, 109).Turn(90), {574, 36}, Hue::Gold);
    for (int no = 0; no < SuperAds::kBoxes; ++no) AddRung(form, body, no);

    AddLabel(body, "LadderEachVideo", Style::Caption, {290, 0}).At(-155, -220);
    AddPriceTag(body, "gold", Plain("1,000")).At(-155, -274);
    AddLabel(body, "LadderToday", Style::Caption, {290, 0}).At(155, -220);
    form.countVideoPerDay = AddLabel(body, {}, Style::Heading, {290, 0}).At(155, -274);

    const Vec2 size{400, 100};
    form.watchAdsPerday =
        AddButton(body, Hue::Violet, "icons/video", "LadderWatch", OP(form, ShowAds), size).Bottom(0, 96);
    // Has the size and place of the watch button, so the form shows one of the two.
    const auto spent = AddButton(body, Hue::Grey, "LadderTomorrow", OP(form, UpdateAds), size).Bottom(0, 96);
    spent->interactable = false;
    form.UnWatchAdsPerday = spent;
}

}  // namespace hf
