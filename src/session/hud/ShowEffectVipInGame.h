#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace hf {

class Image;
class Text;

// One banner: what a benefit gives, above the words "VIP effect".
struct EachEffectVip {
    Ref<Text> txtNameEffect, txtDescribe;
    Ref<Image> Bgr_effect, icon;
};

// The banners that cross the screen when a VIP benefit takes effect in play.
class ShowEffectVipInGame : public Component {
public:
    // By type: shield, attack, power mode and bullet level.
    std::array<EachEffectVip, 4> EachVip;
    // In world units from a banner's middle: where its texts come from, how far they drift, and how far apart they are.
    float ScaleMove = 0.f, ScaleMid = 0.f, ScaleUpDown = 0.5f;
    // The seconds of the entry, the drift and the exit.
    float Time1 = 0.f, Time2 = 0.f, Time3 = 0.f;

    void ShowEffectVip(int Type);
    // Hides every banner.
    void IDLE_ALL() const;

    void OnCreate() override { IDLE_ALL(); }

private:
    void Hide(const EachEffectVip& banner) const;
    // `sense` is 1 for the upper text, which runs to the right, and -1 for the lower.
    void SendText(Object& text, Vec2 middle, float sense) const;

    std::array<RoutineHandle, 4> iddleSt;
};

}  // namespace hf
