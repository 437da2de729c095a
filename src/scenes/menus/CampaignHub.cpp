/*
 * Builds the campaign page: the level map, a star count in the header, and a dock with the boss
 * and endless modes. Each mode has an open button, a grey locked button over it and two hidden
 * shades, which are reached through the `ModeLock` that the component on the dock keeps for it.
 * The level chooser is linked to the modes' info panels and to the lock notice, so it has to exist
 * before those are added.
 */
#include "meta/campaign/ChosenLvByRayCast.h"
#include "meta/campaign/DontOpen.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/campaign/ScripUnLockBossAndEndLessMode.h"
#include "scenes/Assemblies.h"
#include "scenes/menus/LevelMap.h"
#include "scenes/menus/MenuParts.h"
#include "session/Done_GameController.h"

namespace hf {
namespace {

constexpr Vec2 kModeButton{336.f, 104.f};

struct ModeLook {
    const char* name;
    const char* info;
    const char* icon;
    Hue hue;
    float x;
};

constexpr ModeLook kBossMode{"BossMode", "BossModeInfo", "icons/boss", Hue::Red, -174.f};
constexpr ModeLook kEndlessMode{"Endlesstxt", "EndlessModeInfo", "icons/endless", Hue::Violet, 174.f};

// Returns the button's sparkle.
Widget<Image> AddModeButton(Object& dock, ModeLock& lock, const ModeLook& look, Handler onOpen, Handler onLocked) {
    lock.effect = AddRays(dock, 480.f).At(look.x, 0).Hidden();
    const auto button = AddButton(dock, look.hue, look.icon, look.name, std::move(onOpen), kModeButton).At(look.x, 0);
    button.Label().FontSize(34.f);
    const auto sparkle =
        AddPicture(button.Face(), "map/sparkle").Pin(Anchor::kTopRight, -32, -28).With<Pulse>(0.3f, 1.1f);

    // Stands on the same spot as the open button and is added later, so it covers it and takes the
    // taps with its own handler until it is hidden.
    const auto panel =
        AddButton(dock, Hue::Grey, "kit/nothing", look.name, std::move(onLocked), kModeButton).At(look.x, 0);
    panel.Label().FontSize(34.f).Tint(kQuietText);
    lock.panel = panel;
    lock.darkOnButton = AddPicture(panel.Face(), Hued("button", Hue::Grey), kModeButton).Tint(kBlack.WithAlpha(0.5f));
    lock.lockOnButton = AddWidget<Rig>(panel.Face(), "Lock", {}, "mode_lock", "Idle").Scale(0.3f).At(-116, -2);
    return sparkle;
}

// The two shades belong to the whole screen rather than the dock: `infoPanel` presents the mode
// and holds the button that calls `onOk`, while `unlocking` shows a large copy of the lock.
void AddUnlocking(Object& screen, ModeLock& lock, const ModeLook& look, Handler onOk) {
    const auto info = AddShade(screen).Hidden();
    lock.infoPanel = info;
    const auto panel = AddPanel(info, {600.f, 580.f}).With<PopIn>();
    AddRibbon(panel, "NewMode", Hue::Red, 560.f).Top(0, 0);
    AddRays(panel, 340.f).Top(0, 170);
    AddIcon(panel, look.icon, 160.f).Top(0, 170).With<Pulse>();
    AddLabel(panel, look.name, Style::Heading).Tint(kGoldText).Top(0, 286);
    AddLabel(panel, look.info, Style::Body, {520.f, 130.f}).Top(0, 376);
    AddButton(panel, Hue::Green, "Unlock", std::move(onOk)).Bottom(0, 76);

    const auto unlocking = AddShade(screen).Hidden();
    lock.unlocking = unlocking;
    AddRays(unlocking, 760.f);
    lock.largeLock = AddWidget<Rig>(unlocking, "Lock", {}, "mode_lock", "Idle").Scale(1.3f);
}

void AddModes(FormCampaign& hub, ChosenLvByRayCast& chooser) {
    // Larger than what shows: 200 high and centred 36 above the edge, it reaches 64 below it. The
    // buttons, 72 under its top, end up centred 64 above the edge.
    const auto dock = AddPanel(hub.object, {780.f, 200.f}).Bottom(0, 36);
    const auto buttons = AddNode(dock).Top(0, 72);
    auto& locks = dock.object.Add<ScripUnLockBossAndEndLessMode>();
    hub.ScripUnLockBossAndEndLessMode_ = locks;
    hub.particalBtnBoss =
        AddModeButton(buttons, locks.boss, kBossMode, OP(hub, PressBossBtn), OP(locks, ListenBossLock));
    hub.particalBtnEndless =
        AddModeButton(buttons, locks.endless, kEndlessMode, OP(hub, PressEndlessBtn), OP(locks, ListenEndlessLock));
    AddUnlocking(hub.object, locks.boss, kBossMode, OP(locks, OkBoss));
    AddUnlocking(hub.object, locks.endless, kEndlessMode, OP(locks, OkEndless));
    // `AddUnlocking` is what sets the info panels, so they can be passed on only after it.
    chooser.TutorialBoss = locks.boss.infoPanel;
    chooser.TutorialEndless = locks.endless.infoPanel;
}

void AddLockNotice(Stage& stage, ChosenLvByRayCast& chooser) {
    auto [notice, body, title, close] = AddPopup<DontOpen>(stage, "LockedTitle", {580.f, 470.f}, Hue::Indigo);
    stage.home->dontOpen = chooser.Lock = notice;
    notice.isDelayClose = false;
    notice.chosen = chooser;
    AddIcon(body, "icons/lock", 110.f).Top(0, 130);
    notice.txtInfo = AddLabel(body, {}, Style::Body, {500.f, 120.f}).Top(0, 260);
    AddButton(body, Hue::Blue, "OK", OP(notice, Close)).Bottom(0, 76);
}

}  // namespace

void AddFormCampaign(Stage& stage) {
    auto [hub, body, title, back] = AddPage<FormCampaign>(stage, "CampaignTitle");
    stage.home->formCampaign = hub;
    AddLevelMap(stage, body);
    // Dereferenced at once, so `home` must have its chooser by the time the level map is added.
    ChosenLvByRayCast& chooser = *stage.home->chosenLvByRayCast;
    chooser.MainCamera = stage.controller->MainCamera;

    // Makes room for the stars, which begin at 195: the title now ends at 145, where its former
    // 480 units would reach 240.
    title.Size(350.f, 76.f).Bottom(-30, 58);
    const auto stars = AddPriceTag(*title.object.Parent(), {}, {}, 150.f).Bottom(270, 58);
    stars.Icon()->picture = "icons/star";
    hub.countStar = stars.Label();

    const auto more = AddTile(body, "icons/gift", "MoreGames", OP(hub, MoreGame), {170.f, 140.f}).Top(262, 84);
    hub.btnMoreGame = more;
    hub.iconObj = more.Icon();

    AddModes(hub, chooser);
    hub.darkChoiceLevel = AddShade(hub.object, 0.35f).Hidden();
    AddLockNotice(stage, chooser);
}

}  // namespace hf
