/*
 * Runs a VIP banner from start to end: two texts cross its picture in opposite directions while
 * the picture fades in and out, and a timed routine then hides it all. Each type has its own
 * banner and routine, so different types can show at once.
 */
#include "session/hud/ShowEffectVipInGame.h"

#include "core/texts/LocalizationManager.h"
#include "core/util/ActionHelper.h"
#include "core/util/Numbers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/vip/VipStatic.h"

namespace hf {
namespace {

// The one benefit that is a factor, and shown in percent.
constexpr int kAttackBanner = 1;

int AmountOf(int type) {
    const int benefit = VipStatic::ConvertID(type);
    // A factor of 1.15 is shown as 15. It is rounded because the float product can fall just short
    // of the whole number.
    return type == kAttackBanner ? RoundToInt((VipStatic::BenefitFloat(benefit) - 1.f) * 100.f)
                                 : VipStatic::BenefitInt(benefit);
}

}  // namespace

void ShowEffectVipInGame::IDLE_ALL() const {
    for (const EachEffectVip& banner : EachVip) Hide(banner);
}

void ShowEffectVipInGame::Hide(const EachEffectVip& banner) const {
    for (const auto& picture : {banner.Bgr_effect, banner.icon}) {
        picture->color = kClear;
        picture->object.SetActive(false);
    }
    for (const auto& text : {banner.txtNameEffect, banner.txtDescribe}) text->object.SetActive(false);
}

void ShowEffectVipInGame::SendText(Object& text, Vec2 middle, float sense) const {
    // A negative sense mirrors the path through the middle: with ScaleMove 4 and ScaleUpDown 0.5,
    // the upper text starts at (-4, 0.5) and the lower at (4, -0.5).
    const auto at = [&](float x) { return middle + sense * Vec2{x, ScaleUpDown}; };
    text.SetActive(true).SetPosition(at(-ScaleMove));
    Tween::Move(text, at(-ScaleMid), Time1);
    Tween::Move(text, at(ScaleMid), Time2).Delay(Time1);
    Tween::Move(text, at(ScaleMove), Time3).Delay(Time1 + Time2);
}

void ShowEffectVipInGame::ShowEffectVip(int Type) {
    const EachEffectVip& banner = EachVip.at(Type);
    Hide(banner);
    banner.txtNameEffect->text = "+" + std::to_string(AmountOf(Type)) + Tr("vipEffectUp" + std::to_string(Type));
    banner.txtDescribe->text = Tr("VipEffect");
    for (const auto& picture : {banner.Bgr_effect, banner.icon}) {
        picture->object.SetActive(true);
        Tween::Tint(*picture, kWhite, Time1);
        Tween::Tint(*picture, kClear, 5.f * Time2).Delay(Time1);
    }
    SendText(banner.txtNameEffect->object, banner.Bgr_effect->object.Position(), 1.f);
    SendText(banner.txtDescribe->object, banner.Bgr_effect->object.Position(), -1.f);

    // The earlier routine has to stop first, or it would hide a banner of the same type that was
    // shown again before its time ran out.
    iddleSt[Type].Stop();
    iddleSt[Type] = StartRoutine(ActionHelper::StartAction([this, &banner] { Hide(banner); }, Time1 + Time2 + Time3));
}

}  // namespace hf
