/*
 * Lays saw blades out on a ring, spins their pictures and builds the point lists for their
 * flights. `LayOut` fills `Circle4`; the static functions turn such a list into a path, which
 * `Follow` plays on one blade.
 */
#include "bosses/mini/SawRing.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "formations/Points.h"

namespace hf {
namespace {

constexpr float kRadius = 2.f;

}  // namespace

void SawRing::Spin() const {
    // This is 360 degrees a second, and a loop ends on a whole turn, so its restart doesn't show.
    for (const Ref<Object>& picture : luoicua)
        Tween::RotateBy(*picture, -36000.f, 100.f).Easing(Ease::Linear).Loops(kForever);
}

void SawRing::LayOut() {
    Circle4.clear();
    for (int i = 0; i < Size(); ++i) {
        // Four blades get -90, 0, 90 and 180 degrees: (0, -2), (2, 0), (0, 2) and (-2, 0).
        Circle4.push_back(kRadius * Direction(float(i) * 360.f / float(Size()) - 90.f));
        bullet[i]->SetLocalPosition(Circle4.back());
    }
}

Tween SawRing::Follow(int blade, Points points, float seconds, bool closed) const {
    return Tween::FollowLocal(*bullet[blade], std::move(points), seconds, PathShape::Curve, closed)
        .Easing(Ease::Linear);
}

SawRing::Points SawRing::X2Way2(int Sort, const Points& input) {
    Points twice = input;
    twice.insert(twice.end(), input.begin(), input.end());
    return hf::Way2(Sort, std::move(twice));
}

SawRing::Points SawRing::Way3(int Sort, const Points& input) { return {input.begin(), input.begin() + Sort + 1}; }

// With `Sort` 2 this gives points 2, 1, 0. `Sort` must be below the number of points.
SawRing::Points SawRing::Way4(int Sort, const Points& input) { return {input.rend() - Sort - 1, input.rend()}; }

SawRing::Points SawRing::Way2_bigger(int Sort, const Points& input, float Biger) {
    Points way = hf::Way2(Sort, input);
    for (std::size_t k = 0; k < way.size(); ++k) way[k] *= 1.f + float(k) * Biger;
    return way;
}

SawRing::Points SawRing::Way2_smaller(int Sort, const Points& input, float Biger) {
    Points way = hf::Way2(Sort, input);
    for (std::size_t k = 0; k < way.size(); ++k) way[k] /= 1.f + float(k) * Biger;
    return way;
}

}  // namespace hf
