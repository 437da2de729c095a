#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace hf {

// Saw blades on a ring around a boss. All points are in the space of the blades' parent.
struct SawRing {
    using Points = std::vector<Vec2>;

    std::vector<Ref<Object>> bullet;
    // The blades' pictures.
    std::vector<Ref<Object>> luoicua;
    // The blades' places: the first at the bottom, and the others counter-clockwise.
    Points Circle4;

    int Size() const { return int(bullet.size()); }
    // Turns the pictures for ever.
    void Spin() const;
    // Puts each blade on its place.
    void LayOut();
    // Sends a blade along a curve through `points`, at a steady speed.
    Tween Follow(int blade, Points points, float seconds, bool closed = false) const;

    // Twice round, from point `Sort`; once round is `hf::Way2`.
    static Points X2Way2(int Sort, const Points& input);
    // From the first point to point `Sort`, and back.
    static Points Way3(int Sort, const Points& input);
    static Points Way4(int Sort, const Points& input);
    // Once round in a spiral: the k-th point is multiplied, or divided, by 1 + k x `Biger`.
    static Points Way2_bigger(int Sort, const Points& input, float Biger);
    static Points Way2_smaller(int Sort, const Points& input, float Biger);
};

}  // namespace hf
