#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace hf {

class Object;
class Sprite;

// One layer of a background: it scrolls down, and jumps back up when it has left the screen.
struct EachBackGroundInGame {
    // How far below the centre a layer of height factor 1 gets before it jumps, by twice as much.
    static constexpr float kReach = 12.8f;

    Ref<Object> backGround;
    // World units a second.
    float speed = 0.f;
    // A middle layer is not fitted to the screen's shape.
    bool isMid = false;
    // The height factor.
    float hesoTrenDuoi = 1.f;
    // A meteor comes back at a random x, and drifts outward.
    bool isThienthach = false;
    // A cloud stays below once it has left the screen `soluotChuan` times; `soluot` counts them.
    bool isCloud = false;
    int soluotChuan = 0, soluot = 0;
    // The drift to the left, as a share of the way down.
    float hesoTrucX = 0.f;
    Ref<Sprite> MySprite;
    Color idleColor;

    // Notes the picture's colour, and fits the layer to the screen's shape.
    void Prepare();
    // From black to its own colour.
    void FadeIn() const;
    // One frame. `power` speeds up the whole move, and `rush` only the way down.
    void Scroll(float power, float rush);
    void ResetCloud();
};

}  // namespace hf
