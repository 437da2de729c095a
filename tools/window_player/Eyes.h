#pragma once

#include <string>
#include <vector>

#include "Frame.h"
#include "engine/base/Math.h"

namespace hf::seeing {

// What the window shows of the field, in the game's world units (y up, the centre of the screen at 0).
struct Sighting {
    enum class Kind { Shot, Body, Prize };
    Kind kind = Kind::Body;
    Vec2 centre{};
    // The corners of the box around it.
    Rect box;
    // Along its longest extent, and how long and thick it is there.
    Vec2 axis{1.f, 0.f};
    float length = 0.f, thickness = 0.f;
};

struct Sight {
    // The pause button or the lives are up, so play is on and nothing covers it.
    bool playing = false;
    std::vector<Sighting> things;
};

// How a window's pixels map to the field: the camera shows ten units from bottom to top.
struct Field {
    float pixelsPerUnit = 96.f;
    Vec2 centre{270.f, 480.f};

    static Field Of(int width, int height);
    Vec2 ToWorld(Vec2 pixel) const {
        return {(pixel.x - centre.x) / pixelsPerUnit, (centre.y - pixel.y) / pixelsPerUnit};
    }
    Vec2 ToPixel(Vec2 world) const { return {centre.x + world.x * pixelsPerUnit, centre.y - world.y * pixelsPerUnit}; }
};

// Which of the screens around play the window shows, by a few telling pixels; "other" for one that it doesn't know.
// Positions are shares of a 9:16 window: "results" has the wide button at the bottom right (next level, or replay),
// "upgrade" the first defeat, whose tip lights only the upgrade button at the bottom left, "notice" the wide button at
// the bottom centre (a house ad, a tip, or the start of the level before it), "rating" a golden banner, and a pop-up
// with a "No, thanks" link is named by the height of the link's underline: "gift" or "revive".
std::string ScreenName(const Frame& frame);

// Enemy eggs and bullets wear a pink halo; everything else that is drawn against the sky has a dark outline, and so
// shows as sharp edges on a soft ground. Of those, presents and power-ups float in a bubble with a blue or green rim.
// Finds the three kinds of thing, and whether play is on.
Sight Look(const Frame& frame);

}  // namespace hf::seeing
