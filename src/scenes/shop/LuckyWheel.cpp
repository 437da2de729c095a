/*
 * Builds the lucky wheel's pop-up: a disc of prizes under a fixed pointer, and three ways to pay
 * for a spin. Spins that are free or cost gold are handled by the pack timers, while the video
 * button goes through its ad component. The home and shared parts of the stage, with the timers
 * and the VIP system in them, must exist before AddFormLuckyWheel runs.
 */
#include "core/util/Numbers.h"
#include "engine/ui/Canvas.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/vip/Control_VipSystem.h"
#include "meta/wheel/FormLuckyWheel.h"
#include "meta/wheel/PrizeWheel.h"
#include "meta/wheel/WheelPrizes.h"
#include "scenes/Assemblies.h"
#include "scenes/shop/PackWidgets.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

PrizeWheel& AddWheel(Object& body) {
    const auto wheel = AddWidget<PrizeWheel>(body, "Wheel", {}).At(0, 124);
    wheel.object.createAtLoad = true;
    AddGlow(wheel, 700);
    const auto disc = AddPicture(wheel, "wheel/disc");
    const auto& slices = WheelPrizes::Slices();
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // A node at the disc's centre is turned, and its icon and label, set off from that centre,
        // swing out to their place on the rim. With 8 slices, the third (i = 2) is turned by -90.
        const auto slice = AddNode(disc).Turn(-360.f * float(i) / float(slices.size()));
        AddIcon(slice, RewardPicture(slices[i].prize.key), 84).At(0, 196);
        AddLabel(slice, Plain(Grouped(slices[i].prize.amount)), Style::Value, {104, 0}).FontSize(28).At(0, 134);
    }
    // Hub and pointer belong to the wheel, not to the disc, so they stay still when the disc
    // turns.
    AddPicture(wheel, "wheel/hub");
    wheel->disc = disc;
    wheel->pointer = AddPicture(wheel, "wheel/pointer").At(0, 286);
    return wheel.main;
}

}  // namespace

void AddFormLuckyWheel(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormLuckyWheel>(stage, "WheelTitle", {680, 1020}, Hue::Violet);
    stage.home->formLuckyWheel = form;
    form.isDelayClose = false;
    form.miniGame = AddWheel(body);

    ManagePackCountDownTime& timers = *stage.shared->managePackCountDownTime;
    const auto buttons = AddNode(body);
    // The three spin buttons share one node, so a single Group covers them; the close button gets
    // its own.
    form.miniGame->controls = {buttons.object.Add<Group>(), close.object.Add<Group>()};
    // Centred at -156 and 156, two buttons of 296 leave a gap of 16 between them.
    const Vec2 size{296, 92};

    const auto free = AddButton(buttons, Hue::Gold, "SpinFree", OP(timers, FreeLucKyWheel), {420, 100}).At(0, -262);
    const auto badge = AddBadge(free.Face());
    form.LuckyWheelFreeBtn = free;
    form.LucKyWheelFreeTextTime = AddCountdown(free);
    form.freeSpinsBadge = badge;
    form.freeSpins = badge.Label();

    const auto video = AddVideoButton(buttons, VideoReward::kLuckyWheel, "WheelSpin", size).At(-156, -392);
    form.LuckyWheelVideoBtn = video;
    form.LuckyWheelVideoTextTime = AddCountdown(video);

    const auto paid =
        AddButton(buttons, Hue::Green, RewardPicture("gold"), {}, OP(timers, UseLuckyWheel), size).At(156, -392);
    form.CoinToUseLuckyWheel1 = paid.Label();
    form.ShowBenefitLuckyWheel =
        AddSticker(paid.Face(), "WheelVipPrice", Hue::Violet, 150).Pin(Anchor::kTopRight, -64, 6);

    Control_VipSystem& vip = *stage.home->control_Vipsystem;
    const auto note = AddLabel(body, {}, Style::Small, {600, 0}).Tint(kGoldText).Bottom(0, 44);
    // One label fills both roles, as the object to show and as the text to write.
    vip.FreeVipLuckyWheel = note;
    vip.Text_FreeVipLuckyWheel = note;
}

}  // namespace hf
