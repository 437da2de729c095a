/*
 * Builds the bar as nested objects: a world canvas that starts hidden, a frame, and within it the
 * fill with the heart component.
 */
#include "scenes/bosses/HealthBar.h"

#include "bosses/Controler_heart_image.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/DrawOrder.h"

namespace hf {

Controler_heart_image& AddHealthBar(Object& unit, Vec2 position, float width) {
    Object& holder = unit.AddChild("HealthBar", position).SetActive(false);
    holder.Add<Canvas>(Canvas::Mode::World, kWorldLabelOrder);
    Object& frame = holder.AddChild("Frame").SetSize({width, 26.f});
    frame.Add<Image>("boss_bar/frame");
    // The fill is 14 units narrower than the frame: a width of 100 leaves 86.
    Object& fill = frame.AddChild("Fill").SetSize({width - 14.f, 13.f});
    auto& bar = fill.Add<Controler_heart_image>();
    bar.myimage = fill.Add<Image>("boss_bar/fill");
    return bar;
}

}  // namespace hf
