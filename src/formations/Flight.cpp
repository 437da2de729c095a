/*
 * Describes flights through chained setters and turns them into tweens, one unit at a time. The
 * setters of `Leg` return changed copies, so one leg can serve as the base of several; those of
 * `Flight` change it in place and return it. `Launch` starts the tweens of all legs in one go, so
 * only their delays put them in sequence.
 */
#include "formations/Flight.h"

#include "engine/scene/Object.h"

namespace hf {
namespace {

template <class Field, class Value>
Leg With(Leg leg, Field Leg::*field, Value value) {
    leg.*field = std::move(value);
    return leg;
}

// An orbit uses only the slots, turned so that the unit's own comes first: unit 1 of slots A, B, C
// flies B, C, A. Elsewhere `at` throws if the list has no entry for the unit.
Points WayOf(const Leg& leg, const Points& slots, std::size_t index) {
    if (leg.kind == Leg::Kind::Orbit) return Way2(int(index), slots);
    Points way = leg.points;
    if (!leg.waypoints.empty()) way.push_back(leg.waypoints.at(index));
    if (leg.toSlot) way.push_back(slots.at(index));
    return way;
}

// The straight kinds use only the last point, so a slot overrides a waypoint, and a waypoint
// overrides `points`. The way must not be empty for them. Curves and orbits share the default.
Tween StartLeg(const Leg& leg, Object& unit, const Points& way) {
    switch (leg.kind) {
        case Leg::Kind::Line: return Tween::Move(unit, way.back(), leg.seconds);
        case Leg::Kind::OnlyX: return Tween::MoveX(unit, way.back().x, leg.seconds);
        case Leg::Kind::OnlyY: return Tween::MoveY(unit, way.back().y, leg.seconds);
        case Leg::Kind::Polyline: return Tween::Follow(unit, way, leg.seconds, PathShape::Lines, leg.closed);
        default: return Tween::Follow(unit, way, leg.seconds, PathShape::Curve, leg.closed);
    }
}

}  // namespace

Leg Leg::After(float wait) const { return With(*this, &Leg::delay, wait); }
Leg Leg::Delays(std::vector<float> byUnit) const { return With(*this, &Leg::delays, std::move(byUnit)); }
Leg Leg::Easing(Ease easing) const { return With(*this, &Leg::ease, easing); }
Leg Leg::Via(Points byUnit) const { return With(*this, &Leg::waypoints, std::move(byUnit)); }
Leg Leg::IntoSlot() const { return With(*this, &Leg::toSlot, true); }
Leg Leg::Forever(bool closedPath) const {
    return With(With(*this, &Leg::closed, closedPath), &Leg::loop, Loop::Restart);
}

Flight& Flight::From(Points byUnit) {
    starts = std::move(byUnit);
    return *this;
}

Flight& Flight::To(Points byUnit) {
    slots = std::move(byUnit);
    return *this;
}

Flight& Flight::Stagger(float seconds) {
    stagger = seconds;
    return *this;
}

Flight& Flight::Fly(Leg leg) {
    legs.push_back(std::move(leg));
    return *this;
}

// The leg needs at least one point. That point also stays in the leg's way.
Flight& Flight::FlyFromItsStart(Leg leg) { return From(leg.points.front()).Fly(leg); }

// Changes only what has been set so far; legs, starts or slots given later are not mapped. Delays
// and stagger stay as they are.
Flight& Flight::Map(Vec2 factor, Vec2 offset) {
    for (Leg& leg : legs) {
        leg.points = Mapped(leg.points, factor, offset);
        leg.waypoints = Mapped(leg.waypoints, factor, offset);
    }
    return From(Mapped(starts, factor, offset)).To(Mapped(slots, factor, offset));
}

void Flight::Launch(Object& unit, std::size_t index, float tyle) const {
    // A single start is shared by the whole squad; otherwise there must be one for each index.
    if (!starts.empty()) unit.SetPosition(tyle * starts.at(starts.size() == 1 ? 0 : index));
    Tween previous;
    for (const Leg& leg : legs) {
        const Tween tween = StartLeg(leg, unit, Mapped(WayOf(leg, slots, index), Vec2{tyle}));
        // A leg's own delays replace the stagger but not `delay`: with a delay of 1 and a stagger
        // of 0.2, unit 3 waits 1.6 seconds.
        tween.Easing(leg.ease).Delay(leg.delay + (leg.delays.empty() ? stagger * float(index) : leg.delays.at(index)));
        if (leg.loop) tween.Loops(kForever, *leg.loop);
        // A path that outlasts the slot move would pull the unit out of its slot again.
        if (leg.kind == Leg::Kind::Line && leg.toSlot) tween.OnComplete(unit, [previous] { previous.Kill(); });
        // The callback above has copied the older value, so a slot move ends the leg listed just
        // before it, not itself.
        previous = tween;
    }
}

}  // namespace hf
