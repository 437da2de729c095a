/*
 * Assembles the screen that reveals what a box or card pack held. The sky and the stand come
 * first, then the rigs for box, wrapper and shuffle, then the gift frames, the text and the claim
 * button. The frames start without pictures or texts; FormOpenBoxOrCard keeps references to them
 * and a list of gift pictures to draw from.
 */
#include "engine/draw/Particles.h"
#include "engine/rig/Rig.h"
#include "meta/boxes/FormOpenBoxOrCard.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

// Shared by the frames and the shuffle rig, so the gifts appear where the shuffle plays.
constexpr float kGiftHeight = 190.f;

void AddSparkles(Object& parent) {
    const auto sparkles = AddWidget<Particles>(parent, "Sparkles", {});
    sparkles->pictures = {"prize/sparkle"};
    sparkles->burst = 40;
    sparkles->rate = 10.f;
    sparkles->loop = true;
    // Pairs such as this are the low and high ends of a range.
    sparkles->lifetime = {0.7f, 1.4f};
    sparkles->speed = {260.f, 700.f};
    sparkles->size = {0.4f, 1.1f};
    sparkles->spin = {-180.f, 180.f};
    sparkles->drag = 1.2f;
}

void AddFrames(FormOpenBoxOrCard& form) {
    const auto frames = AddNode(form.object).At(0, kGiftHeight);
    form.parentOfFrame = frames;
    const auto light = AddNode(frames);
    form.flower = light;
    AddRays(light, 620, kGoldText.WithAlpha(0.6f));
    AddSparkles(frames);
    for (int i = 0; i < kDrawsEachBox; ++i) {
        // Gives -1, 0 and 1, so the frames stand at x = -216, 0 and 216 with the middle one 40
        // higher. The layout is centred for three draws.
        const float side = float(i - 1);
        const auto frame = AddNode(frames).At(216 * side, side == 0 ? 20 : -20);
        // The middle plate pops in first, and the outer two follow together after 0.12. The effect
        // sits on the plate, which leaves the frame's own transform alone.
        const auto plate = AddCard(frame, {188, 210}, Hue::Violet).With<PopIn>(side == 0 ? 0.f : 0.12f);
        AddGlow(plate, 190, kWhite).At(0, 22);
        // The three arrays share the index: frame, icon and text of draw i belong together.
        form.arrFrameGift[i] = frame;
        form.arrImgGift[i] = AddIcon(plate, {}, 136).At(0, 26);
        form.arrTxtGift[i] = AddLabel(plate, {}, Style::Value, {172, 48}).FontSize(36).Bottom(0, 38);
    }
}

}  // namespace

void AddFormOpenBoxOrCard(Stage& stage) {
    auto& form = AddScreen<FormOpenBoxOrCard>(stage);
    stage.home->formOpenBoxOrCard = form;
    AddSky(form.object);
    // The order matters to code that picks by index: reward pictures first, then one card for each
    // fighter. If there were 20 reward keys, the third fighter's card would be entry 22.
    for (const std::string& key : BoxKind::tenPhanThuong()) form.arrGift.push_back(RewardPicture(key));
    for (const InfoFighter& fighter : FighterData::Records()) form.arrGift.push_back(fighter.spriteCard());
    form.colorText = kGoldText;
    form.mySkinName = {"normal", "epic", "superRare", "mystic", "unique"};

    const auto stand = AddNode(form.object);
    AddPicture(stand, "menus/beam", {460, 760}).At(0, 270);
    AddPicture(stand, "menus/stand").Scale(1.4f).At(0, -130);
    form.objBg = stand;
    form.box = AddWidget<Rig>(form.object, "Box", {}, "reveal/box");
    form.candy = AddWidget<Rig>(form.object, "Wrapper", {}, "reveal/wrapper");
    form.AnimRandom = AddWidget<Rig>(form.object, "Shuffle", {}, "reveal/shuffle", "idle").At(0, kGiftHeight).Hidden();
    AddFrames(form);
    form.txtShowCard = AddLabel(form.object, {}, Style::Value, {600, 130}).FontSize(38).At(0, -170);
    form.claim = AddButton(form.object, Hue::Gold, "claim", OP(form, Claim), {380, 108}).At(0, -440).With<PopIn>();
}

}  // namespace hf
