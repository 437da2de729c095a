/*
 * Records where the object has been at each late update and draws those marks as a ribbon that
 * thins and fades with age.
 */
#include "engine/draw/Trail.h"

#include "engine/base/Screen.h"
#include "engine/draw/Tiling.h"
#include "engine/scene/Object.h"

namespace hf {

void Trail::Clear() { marks.clear(); }

void Trail::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void Trail::OnLateUpdate() {
    std::erase_if(marks, [this](const Mark& mark) { return Time::Now() - mark.time > lifetime; });
    // While the object rests, no marks are added until the last one expires.
    if (marks.empty() || marks.back().position != object.Position()) marks.push_back({object.Position(), Time::Now()});
}

void Trail::Draw(Painter& painter) {
    if (lifetime <= 0.f) return;
    const float worldWidth = width / (object.PictureUnit() * Screen::kCanvasUnitsPerWorldUnit);
    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : marks) {
        // With a lifetime of 0.3, a mark 0.1 old keeps two thirds of its width and alpha.
        const float left = Clamp01(1.f - (Time::Now() - mark.time) / lifetime);
        ribbon.push_back({mark.position, worldWidth * left, color.WithAlpha(color.a * left), left});
    }
    DrawRibbon(painter, picture, ribbon, {}, blend);
}

}  // namespace hf
