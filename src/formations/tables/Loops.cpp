/*
 * Fills formation tables whose units circle for as long as they fly, rather than settling in a
 * slot. A table names its group sizes and gives a `flights` callback, which adds flights to the
 * `Entry` it receives. Most callbacks build a path and pass it to `SendRound`, then adjust the
 * flight that comes back. Where a callback uses `Next`, the calls share one running position in
 * the units, so their order decides who flies what.
 */
#include "formations/tables/Tables.h"

namespace hf::tables {
namespace {

// Returning the flight lets a caller chain further changes, as the second lane of `Type4` does
// with `Map` and `Type5` with `From`.
Flight& SendRound(Entry& e, Squad squad, float at, const Leg& lap, float stagger) {
    return e.Send(std::move(squad), at).Stagger(stagger).FlyFromItsStart(lap.Forever());
}

}  // namespace

// Two lanes sweep to and fro down the screen.
const FormationTable Type4{
    .groups = {14}, .flights = [](Entry& e) {
        const Leg lap = CurveThrough(
            {{-4.5, 3}, {3.5, 3}, {3.5, 1}, {-3.5, 1}, {-3.5, -0.5}, {3.5, -0.5}, {3.5, -2}, {-4.5, -2}}, 10);
        SendRound(e, e.Next(7), 0, lap, 0.3f);
        // Takes whatever the first seven leave, so a larger group only lengthens this lane. It
        // flies the same lap 0.6 seconds later, shifted by (-1, -0.5).
        SendRound(e, e.Next(e.Count(0) - 7), 0, lap.After(0.6f), 0.3f).Map({1, 1}, {-1, -0.5});
    }};

// A figure of eight.
const FormationTable Type5{
    .groups = {14},
    .flights =
        [](Entry& e) {
            const Points way{{-4.5, 4}, {-2, 4},    {2, 4},   {2, 2},  {-2, 1.4}, {-2, 0},     {0, -1},    {2, -2},
                             {2, -5.5}, {-2, -5.5}, {-2, -2}, {0, -1}, {2, 0},    {-0.5, 2.3}, {-4.5, 3.5}};
            // The path ends at (-4.5, 3.5), half a unit below its first point, and that end
            // replaces the start.
            SendRound(e, e.Group(0), 0, CurveThrough(way, 8), 0.15f).From(way.back());
        },
};

// Two mirrored sweeps, a second apart.
const FormationTable Type6{
    .groups = {8, 8},
    .flights =
        [](Entry& e) {
            const Points way{{6, 4},  {0, 3.5},     {-3, 2.5}, {-3, 1},    {0, 0.5}, {3, 0},
                             {3, -1}, {-1.3, -1.5}, {-2, -2},  {-2, -5.5}, {0, -6},  {4, -6}};
            SendRound(e, e.Group(0), 1, CurveThrough(way, e.TIME + 7), 0.3f);
            // The mirrored flight copies the start time of 1, so it is set back to 0 here and
            // leads by a second.
            e.Mirror(e.Group(1)).at = 0;
        },
};

// A serpentine.
const FormationTable Type7{
    .groups = {10},
    .flights =
        [](Entry& e) {
            const Points way{{3.5, 4},  {0, 4.5},   {-3.5, 4}, {-3.5, 2}, {0, 2.5},  {3.5, 2},  {3.5, 0},  {0, 0.5},
                             {-3.5, 0}, {-3.5, -2}, {0, -1.5}, {3.5, -2}, {3.5, -6}, {0, -5.5}, {-3.5, -6}};
            SendRound(e, e.Group(0), 0, CurveThrough(way, e.TIME + 10), 0.15f);
        },
};

// Two zig-zags that cross.
const FormationTable Type12{
    .groups = {8, 8}, .flights = [](Entry& e) {
        SendRound(e, e.Group(0), 0,
                  Polyline({{3.5, 5}, {2.8, 5}, {-2.8, 3}, {2.8, 1}, {-2.8, -1}, {2.8, -3}, {-2.8, -7}}, 6), 0.15f);
        e.Mirror(e.Group(1));
    }};

// A spiral, on which the units appear one by one.
const FormationTable Type28{
    .groups = {24}, .flights = [](Entry& e) {
        const Points spiral{{0.37, 0.69},   {1.1, 0.85},   {1.42, 1.57},  {0.55, 1.95},  {-0.5, 1.65},  {-1.25, 0.75},
                            {-1.38, -0.41}, {-0.7, -1.35}, {0.5, -1.6},   {1.6, -1.05},  {2.15, -0.05}, {2.2, 1.2},
                            {1.55, 2.3},    {0.39, 2.89},  {-0.95, 2.65}, {-1.95, 1.9},  {-2.42, 0.95}, {-2.44, -0.13},
                            {-2.05, -1.25}, {-1.25, -2.1}, {-0.2, -2.52}, {0.93, -2.48}, {1.85, -1.75}, {2.23, -0.65},
                            {0.68, -0.28},  {-0.09, 0.29}};
        // One flight for each unit, 0.2 seconds apart: 24 units start from 0 to 4.6. The loop
        // sends 35 at the most.
        for (const float at : Steps(0, 0.2f, std::min(e.Count(0), 35))) {
            e.Send(e.Next(1), at).FlyFromItsStart(CurveThrough(spiral, e.TIME + 8).Forever(true));
        }
    }};

// A honeycomb of three rings that turn back and forth.
const FormationTable Type49{
    .groups = {24},
    .flights =
        [](Entry& e) {
            const Vec2 Center_circle{0, 1.6};
            for (const Points& ring : HoneycombShells(6, 0.8f, e.Unscaled(Center_circle))) {
                // Each ring takes exactly as many units as it has slots. The orbit waits 2.01
                // seconds so that the two-second move into the slots is over first.
                e.Send(e.Next(int(ring.size())))
                    .From(e.Unscaled(Vec2{0, 7}))
                    .To(ring)
                    .Fly(SlotMove(2).Easing(Ease::Linear))
                    .Fly(Orbit(10).After(2.01f));
            }
        },
};

}  // namespace hf::tables
