#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "formations/Points.h"

namespace hf {

// One move of each unit of a flight, made by one of the functions below. Points are reference units, for a 9:16 screen.
struct Leg {
    enum class Kind { Line, OnlyX, OnlyY, Polyline, Curve, Orbit };

    Kind kind;
    float seconds;
    Ease ease;
    // The way: `points`, then the unit's own point of `waypoints`, then its slot if `toSlot`.
    Points points{};
    Points waypoints{};
    bool toSlot = false;
    float delay = 0.f;
    // By unit, in place of the flight's stagger.
    std::vector<float> delays{};
    bool closed = false;
    std::optional<Loop> loop{};

    Leg After(float wait) const;
    Leg Delays(std::vector<float> byUnit) const;
    Leg Easing(Ease easing) const;
    Leg Via(Points byUnit) const;
    Leg IntoSlot() const;
    Leg Forever(bool closedPath = false) const;
};

inline Leg StraightTo(Vec2 to, float seconds) { return {Leg::Kind::Line, seconds, Ease::OutQuad, {to}}; }
inline Leg SlotMove(float seconds) { return Leg{Leg::Kind::Line, seconds, Ease::OutQuad}.IntoSlot(); }
inline Leg SlotMoveX(float seconds) { return Leg{Leg::Kind::OnlyX, seconds, Ease::OutQuad}.IntoSlot(); }
inline Leg SlotMoveY(float seconds) { return Leg{Leg::Kind::OnlyY, seconds, Ease::OutQuad}.IntoSlot(); }
inline Leg Polyline(Points way, float seconds) { return {Leg::Kind::Polyline, seconds, Ease::Linear, std::move(way)}; }
inline Leg CurveThrough(Points way, float seconds) { return {Leg::Kind::Curve, seconds, Ease::Linear, std::move(way)}; }
// Round the ring of the flight's slots and back again, for ever.
inline Leg Orbit(float seconds) {
    return {.kind = Leg::Kind::Orbit, .seconds = seconds, .ease = Ease::Linear, .closed = true, .loop = Loop::Yoyo};
}

// Some units of one group, by the order of their spawning.
struct Squad {
    int group = 0;
    std::vector<int> places;
};

// A squad's way into its slots. All its legs are started together, each with its delay.
struct Flight {
    Squad squad;
    // Seconds from the formation's start until the units are put at their starting points.
    float at = 0.f;
    // One for all, one for each, or none to start from where they are.
    Points starts;
    Points slots;
    std::vector<Leg> legs;
    // Seconds from one unit to the next.
    float stagger = 0.f;

    Flight& From(Vec2 start) { return From(Points{start}); }
    Flight& From(Points byUnit);
    Flight& To(Points byUnit);
    Flight& Stagger(float seconds);
    Flight& Fly(Leg leg);
    // Starts at the leg's first point.
    Flight& FlyFromItsStart(Leg leg);
    // Every point times `factor`, plus `offset`.
    Flight& Map(Vec2 factor, Vec2 offset = {});

    // Puts the squad's unit `index` on its way. `tyle` scales all points.
    void Launch(Object& unit, std::size_t index, float tyle) const;
};

}  // namespace hf
