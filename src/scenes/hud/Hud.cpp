/*
 * Builds what lies over the play field: the figures and buttons of a session, the star dust, the
 * banners of the VIP effects and the signs that warn of hens from below. The code here only places
 * widgets and hands them to the components, which fill in texts and switch parts on while the game
 * runs. For that reason many labels start empty and many parts start hidden. Campaign and boss
 * play have a group of figures each, while lives, power, the wave text and the item buttons belong
 * to both.
 */
#include "engine/draw/Particles.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/hud/FormInGame.h"
#include "session/hud/ShowEffectVipInGame.h"
#include "session/hud/UIGameplayManager.h"
#include "session/hud/Warning.h"

namespace hf {
namespace {

// `below` is the distance from the top edge of the parent. Callers that pin the line to a corner
// afterwards pass 0, as the pin replaces that place.
Widget<Text> AddLine(Object& parent, float below, float size, Color color = kWhite) {
    return AddLabel(parent, {}, Style::Value, {330, 0}).FontSize(size).Tint(color).Top(0, below);
}

// A picture with a figure beside it, in a bottom corner.
Widget<Text> AddGauge(Object& hud, Picture icon, Vec2 corner) {
    // Turns distances toward the middle of the screen: in the left corner, where x is 0, the icon
    // lies at 42 and the figure at 152, and in the right corner at -42 and -152. The text is
    // aligned toward the icon for the same reason.
    const float inward = corner.x == 0.f ? 1.f : -1.f;
    AddIcon(hud, icon, 56).Pin(corner, inward * 42, 42);
    const auto figure = AddLabel(hud, {}, Style::Value, {150, 0}).Pin(corner, inward * 152, 38);
    return inward > 0.f ? figure.AlignLeft() : figure.AlignRight();
}

// Two arrows that point the way the hens will come, over a warning triangle.
void AddDangerMark(Warning::Sign& sign, float x) {
    // The sign's root is dereferenced here, so it must be set before the first mark is added.
    const auto mark = AddNode(*sign.root).Bottom(x, 190);
    // The tilt follows the place: a mark at 250 turns by 31.25, one at -250 by the same the other
    // way, and one at 0 stands upright. The triangle has a node of its own and so stays level.
    const auto arrows = AddNode(mark).Turn(x / 8);
    for (const float y : {86.f, 130.f}) sign.blinking.push_back(AddPicture(arrows, "results/chevron").At(0, y));
    const auto triangle = AddNode(mark);
    AddGlow(triangle, 220, Color::Hex(0xff3d7a));
    AddIcon(triangle, "icons/warning", 104);
    sign.pulsing.push_back(triangle);
}

}  // namespace

void AddUIGameplayManager(Stage& stage) {
    auto& hud = AddScreen<UIGameplayManager>(stage);
    Object& screen = hud.object;
    stage.ingame->uiGameplayManager = hud;

    hud.PauseBtn = AddIconButton(screen, Hue::Blue, "icons/pause", OP(hud, Pause), 80).Pin(Anchor::kTopLeft, 56, -56);
    // This group and gridBoss both fill the screen and use the same places at the top, so they are
    // meant to be shown in turn.
    hud.gridCampaign = AddNode(screen).Fill();
    hud._scoreText = AddLine(*hud.gridCampaign, 38, 36);
    hud.txtLevel_title = AddLine(*hud.gridCampaign, 78, 24, kSkyText);
    hud.txtCoinBonus =
        AddLine(*hud.gridCampaign, 0, 26, kGoldText).Size(180, 40).AlignRight().Pin(Anchor::kTopRight, -106, -38);
    // The time has the very place of the coin bonus, so showing both would print one over the
    // other.
    hud.time =
        AddLine(*hud.gridCampaign, 0, 26, kGoldText).Size(180, 40).AlignRight().Pin(Anchor::kTopRight, -106, -38);
    hud.gridBoss = AddNode(screen).Fill();
    hud.txtLevel_titleBoss = AddLine(*hud.gridBoss, 38, 32).Size(500, 44);
    hud.txtModeBoss = AddLine(*hud.gridBoss, 78, 24, kSkyText);
    hud.CombatPower =
        AddLine(*hud.gridBoss, 0, 22, kSkyText).Size(240, 32).AlignRight().Pin(Anchor::kBottomRight, -136, 86);
    hud.txtWave = AddLine(screen, 110, 22, kQuietText).Hidden();

    hud.txtLife = AddGauge(screen, "icons/heart", Anchor::kBottomLeft);
    hud.txtPower = AddGauge(screen, "icons/bolt", Anchor::kBottomRight).Tint(kGoldText);
    hud.newKhien = AddIconButton(screen, Hue::Indigo, RewardPicture("Present4"), OP(hud, UseShield), 104)
                       .Pin(Anchor::kBottomLeft, 68, 210);
    // It stands 120 above the shield button, which leaves a gap of 16 between two buttons of 104.
    hud.newTenlua = AddIconButton(screen, Hue::Indigo, RewardPicture("Present3"), OP(hud, SpawRocket), 104)
                        .Pin(Anchor::kBottomLeft, 68, 330);
}

void AddFormInGame(Stage& stage) {
    auto& form = AddScreen<FormInGame>(stage);
    stage.ingame->formInGame = form;
    form.bgrNoColor = AddShade(form.object, 0.f).Hidden();
    form.HackDeBug = AddLine(form.object, 140, 22, kQuietText).Hidden();

    // The dust belongs to the stage's root and not to the form, so hiding the form does not hide
    // it. It starts switched off.
    form.paticalInGame = stage.root.AddChild("StarDust", {0.f, 5.5f}).SetActive(false);
    auto& dust = form.paticalInGame->Add<Particles>();
    dust.pictures = {"effects/spark"};
    // One step below the order used behind the world, so the dust is drawn under everything there.
    dust.order = kBehindWorldOrder - 1;
    dust.blend = Blend::Additive;
    dust.color = Color::Hex(0x9fc8ff, 0.3f);
    dust.endColor = kWhite;
    dust.loop = dust.faceMotion = true;
    dust.rate = 4.f;
    dust.area = {6.f, 0.f};
    dust.direction = {270.f};
    dust.speed = {6.f, 10.f};
    // With speeds from 6 to 10, a life of 1.9 carries a speck 11.4 to 19 units, starting from a
    // height of 5.5. A slower or shorter-lived speck could vanish in plain view.
    dust.lifetime = {1.9f};
    dust.size = {0.3f, 0.6f};
}

void AddShowEffectVipInGame(Stage& stage) {
    const auto layer = AddNode(stage.screens).Fill();
    auto& effects = layer.object.Add<ShowEffectVipInGame>();
    stage.ingame->effectShow = effects;
    effects.ScaleMove = 6.f;
    effects.ScaleMid = 0.25f;
    effects.ScaleUpDown = 0.17f;
    effects.Time1 = effects.Time3 = 0.35f;
    effects.Time2 = 1.4f;

    // Each has a row of its own, since two may show at once.
    const Picture icons[] = {"icons/shield", "icons/crown", "icons/bolt", "icons/upgrade"};
    // `icons` is indexed by the same type as EachVip, so it needs a picture for each banner there;
    // a fifth type would read past its end. The rows go down by 125: 250, 125, 0 and -125.
    for (std::size_t type = 0; type < effects.EachVip.size(); ++type) {
        const auto row = AddNode(layer).At(0, 250 - 125 * float(type));
        EachEffectVip& banner = effects.EachVip[type];
        banner.Bgr_effect = AddPicture(row, "results/vipBand");
        banner.icon = AddIcon(row, icons[type], 80).At(-290, 0);
        banner.txtNameEffect = AddLabel(row, {}, Style::Heading, {460, 0}).Tint(kGoldText);
        banner.txtDescribe = AddLabel(row, {}, Style::Caption, {460, 0});
    }
}

void AddWarning(Stage& stage) {
    const auto layer = AddNode(stage.screens).Fill();
    auto& warning = layer.object.Add<Warning>();
    stage.ingame->warning = warning;

    // By formation: where along the bottom edge its hens come in.
    const std::map<int, std::vector<float>> entries{
        {18, {250}}, {19, {-250, 250}}, {22, {-250}}, {33, {0}}, {37, {-250, 0, 250}}};
    // A formation that is not in the table gets no sign. Number 37 gets one sign with three marks,
    // and thus six blinking arrows and three pulsing triangles.
    for (const auto& [formation, places] : entries) {
        Warning::Sign& sign = warning.nguyhiemObj[formation];
        // All marks of a sign lie under this hidden root, so switching it on shows them together.
        sign.root = AddNode(layer).Fill().Hidden();
        for (const float x : places) AddDangerMark(sign, x);
    }
}

}  // namespace hf
