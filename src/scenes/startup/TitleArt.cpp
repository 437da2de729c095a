/*
 * Assembles two animated figures, each from one placed node with a bob and a rock on it.
 */
#include "scenes/startup/TitleArt.h"

#include "engine/rig/Rig.h"
#include "scenes/kit/Kit.h"

namespace hf {

Widget<Rig> AddTitleHen(Object& parent, const char* skin, Vec2 place, float scale, float period) {
    const auto hen = AddWidget<Rig>(parent, "Hen", {}, "title_hen", "idle").At(place.x, place.y).Scale(scale);
    hen->SetSkin(skin);
    // The clip speed follows the bob: a period of 2.4 plays at normal speed, 1.2 at double speed.
    // The period must not be 0.
    hen->timeScale = 2.4f / period;
    return hen.Turn(place.x * -0.06f).With<Bob>(16.f, period).With<Rock>(5.f, period * 1.4f);
}

void AddClimbingShip(Object& parent, float y, float scale) {
    const auto ship = AddNode(parent).At(0.f, y).Scale(scale).With<Bob>(12.f, 1.8f).With<Rock>(2.5f, 3.1f);
    AddGlow(ship, 420.f, Color::Hex(0x25d0ff, 0.55f)).At(0.f, -60.f);
    for (const float x : {-50.f, 50.f}) {
        const auto flame = AddPicture(ship, "title/flame").At(x, -92.f).With<Pulse>(0.14f, 0.16f);
        // With the pivot at the top edge, the flame pulses downwards and its upper end stays at
        // the ship.
        flame.object.SetPivot(Anchor::kTop);
    }
    AddPicture(ship, "title/ship");
}

}  // namespace hf
