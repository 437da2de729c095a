/*
 * Builds the endless mode page: the best wave at the top, a ladder of wave rewards in the middle,
 * and a play button with an animated enemy at the bottom. `AddReward` returns the parts of one
 * row, and the form keeps them at the index that the row's claim button passes to `Complete`.
 */
#include <array>

#include "engine/rig/Rig.h"
#include "meta/decor/Decorations.h"
#include "meta/modes/FormEndless.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

namespace hf {
namespace {

constexpr Vec2 kRowSize{590.f, 120.f};
constexpr float kRowPitch = 130.f;

// The ladder climbs, as y points up, and is centred for five rows: reward 0 lies at -260, reward 2
// at 0, reward 4 at 260.
EachRewardsHighestWaveEndLess AddReward(FormEndless& form, Object& ladder, int reward) {
    EachRewardsHighestWaveEndLess parts;
    const auto row = AddNode(ladder).At(0, kRowPitch * float(reward - 2));
    // As tall as the pitch, so that the pieces of neighbouring rows meet in one unbroken line.
    const auto track = AddPicture(row, {}, {14.f, kRowPitch}).Tint(Color::Hex(0x14103c)).At(-308, 0);
    parts.Green = AddPicture(track, {}, {10.f, kRowPitch}).Tint(kGreenText);
    parts.arrow = AddIcon(row, "menus/milestone", 60.f).At(-304, 0);

    const auto card = AddCard(row, kRowSize).At(40, 0);
    parts.PanelNew = AddCard(card, kRowSize, Hue::Blue);
    AddLabel(card, "Wave", Style::Caption, {130.f, 0.f}).At(-212, 32);
    const int wave = (reward + 1) * FormEndless::kWavesEachReward;
    AddLabel(card, Plain(std::to_string(wave)), Style::Title, {130.f, 0.f}).FontSize(50.f).At(-214, -18);
    AddGlow(card, 170.f, kGoldText.WithAlpha(0.6f)).At(-56, 0);
    AddIcon(card, RewardPicture(FormEndless::kRewards[reward]), 108.f).At(-56, 2);
    // Sent behind the blue `PanelNew`, which hides it while shown. The claim button and the tick
    // share its place.
    AddIcon(card, "icons/lock", 56.f).Tint(kQuietText).At(176, 2).object.SetSiblingIndex(0);
    parts.BTN = AddButton(card, Hue::Green, "claim", OP(form, Complete, reward), {204.f, 84.f}).At(176, 2);
    parts.objCheck = AddIcon(card, "icons/tick", 76.f).At(176, 2);
    return parts;
}

// Beside the play button, an enemy of a kind drawn at random drops in with each opening, looks round, flaps, clucks and
// waits.
void AddChallenger(Object& body) {
    const auto figure = AddWidget<Rig>(body, "Challenger", {}, "enemies/hen").Bottom(288, 96).Scale(0.78f);
    auto& parade = figure.object.Add<RandomSkeleton>();
    parade.skeletonGraphic = figure;
    // The first entry fixes the type of the others, so a kind has to name exactly two skins.
    for (const auto& [kind, skins] : {std::pair{"enemies/hen", std::array{"white", "rust"}},
                                      {"enemies/fatty", std::array{"slate", "gold"}},
                                      {"enemies/goggler", std::array{"mint", "sky"}}}) {
        // The second list is one shorter than the first: `idle` has no partner in it.
        parade.AllSpin.push_back({kind,
                                  {"parade_enter", "parade_look", "parade_flap", "parade_cluck", "idle"},
                                  {"parade_landed", "parade_looked", "parade_flapped", "parade_clucked"},
                                  {skins.begin(), skins.end()}});
    }
}

}  // namespace

void AddFormEndless(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormEndless>(stage, "Endlesstxt");
    stage.home->formEndless = form;
    // Replaces the handlers, so that the back button no longer calls the form's `Close` by itself.
    back->handlers = {OP(form, BackEndless)};

    // The record keeps to the top and the button to the bottom, so that a tall screen spreads them around the ladder.
    const auto record = AddNode(body).Top(0, 130);
    AddRays(record, 400.f, kSkyText).At(-190, 0);
    AddIcon(record, "icons/endless", 210.f).At(-190, 0).With<Pulse>();
    const auto well = AddWell(record, {340.f, 180.f}).At(150, 0);
    AddLabel(well, "BestWave", Style::Caption, {320.f, 0.f}).Top(0, 36);
    form.HighWave = AddLabel(well, {}, Style::Figure, {300.f, 120.f}).FontSize(96.f).At(0, -22);

    const auto ladder = AddNode(body).At(0, -42);
    for (int reward = 0; reward < std::ssize(form.newListGroup); ++reward) {
        form.newListGroup[reward] = AddReward(form, ladder, reward);
    }
    AddButton(body, Hue::Gold, "Play", OP(form, PressEndLess), {420.f, 120.f}).Bottom(0, 84).With<Pulse>(0.03f);
    AddChallenger(body);
}

}  // namespace hf
