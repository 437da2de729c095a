/*
 * Moves sets of objects along computed paths, either through a `Flight`, which pairs unit i with
 * slot i, or through tweens set directly on the units. Paths that repeat for ever are mostly built
 * from offsets about a unit's place. The grid mover gets its three motions from one table of
 * squares, so a change to that table alters them all.
 */
#include "formations/movers/PathMovers.h"

#include <array>

#include "engine/base/Screen.h"
#include "formations/Flight.h"

namespace hf {
namespace {

constexpr int kGridSide = 6;

// Flies the children from `first` on, as far as the flight has slots and the group has units.
void Launch(const Flight& flight, const Object& group, int first = 0) {
    for (std::size_t i = 0; i < flight.slots.size() && first + int(i) < group.ChildCount(); ++i) {
        flight.Launch(group.Child(first + int(i)), i, 1.f);
    }
}

// A cell's way round its square, by the parity of its row and column: even-even, even-odd, odd-even, odd-odd.
Points SquareOf(int cell) {
    const std::array<Points, 4> squares{
        Points{{1, 0}, {1, 1}, {0, 1}, {0, 0}}, Points{{0, -1}, {1, -1}, {1, 0}, {0, 0}},
        Points{{0, 1}, {-1, 1}, {-1, 0}, {0, 0}}, Points{{-1, 0}, {-1, -1}, {0, -1}, {0, 0}}};
    // Cell 7 is in row 1, column 1, so the index is 1 * 2 + 1 = 3, odd-odd. Taking the column's
    // parity from `cell % 2` works because the grid's side is even.
    return squares[std::size_t(cell / kGridSide % 2 * 2 + cell % 2)];
}

}  // namespace

void hexagon::OnCreate() {
    for (int i = 0; i < countEnemy; ++i) enemy_pre.Spawn(group_enemy->Position(), 0.f, group_enemy.Get());
    // The orbit starts 0.01 seconds after the 2-second move to the slots has ended. `first`
    // carries over from ring to ring, so each ring takes the children after those of the last.
    for (int first = 0; const Points& ring : HoneycombShells(Quantity, Radius)) {
        Launch(Flight().To(ring).Fly(SlotMove(2.f).Easing(Ease::Linear)).Fly(Orbit(10.f).After(2.01f)), *group_enemy,
               first);
        first += int(ring.size());
    }
}

void Tornado::OnEnable() {
    Flight flight;
    flight.From(Ring(Quantity, Radius)).To(Ring(Quantity, Radius / 2.5f, 2.f));
    // With a radius of 3 the units start at 3, pass through 1.8 and settle at 1.2 before the orbit
    // begins.
    flight.Fly(CurveThrough({}, 2.f).Via(Ring(Quantity, 0.6f * Radius, 1.f)).IntoSlot()).Fly(Orbit(10.f).After(2.01f));
    Launch(flight, *Group);
}

void CutChicken::OnCreate() {
    const Vec2 Ratio{Screen::Width() / Screen::Height(), 1.f};
    const Points corners{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const Points usual{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const std::array<Points, 3> rounds{usual, Mapped(usual, {-1, -1}), Points{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    for (std::size_t group = 0; group < corners.size(); ++group) {
        const Vec2 corner = 4.5f * Ratio * corners[group];
        Flight flight;
        flight.From(10.f * Ratio * corners[group]).Stagger(0.1f).Fly(StraightTo(corner, 2.f));
        // Any other value leaves out the spiral, and the units stay at their corner.
        if (axis_symmetry >= 0 && axis_symmetry < 3) {
            // Only the first and third corners follow `axis_symmetry`; the other two keep the
            // usual round.
            const Points& signs = rounds[group % 2 == 0 ? std::size_t(axis_symmetry) : 0];
            Points spiral;
            // The factor falls from 1 by 0.05 a point, reaches zero at n = 20 and ends at -0.45,
            // so the last points open out again on the opposite side.
            for (std::size_t n = 0; n < 30; ++n) spiral.push_back((1.f - 0.05f * float(n)) * corner * signs[n % 4]);
            flight.Fly(Polyline(spiral, 20.f).Delays(Steps(2.f, 0.2f, 10)).Forever(true));
        }
        for (std::size_t i = 0; i < 10; ++i) flight.Launch(enemy_pre.Spawn({}, 0.f, group_enemy.Get()), i, 1.f);
    }
}

void MoveOneTimeToEndLess::OnEnable() {
    const Points go{{5, 3}, {1, 2}, {2, 1}, {1, 3}, {2.2, 3}, {-2, 2}};
    Flight()
        .From(Vec2{})
        .Fly(StraightTo(go[0], 2.f))
        .Fly(CurveThrough(go, 5.f).After(2.f).Forever(true))
        .Launch(*Enemy, 0, 1.f);
}

// The groups are taken by value, so the routine keeps its own list across the wait.
Routine XoayVongHinhVuong::Run(std::vector<Ref<Object>> group) const {
    co_await Seconds(delay1);
    // The last point is the unit's own place, which lets the loop restart without a jump.
    const Points diamond{{0, 0.7}, {-0.7, 0}, {0, -0.7}, {0.7, 0}, {0, 0}};
    for (const auto& parent : group) {
        for (Object* unit : parent->Children()) {
            Tween::Follow(*unit, Mapped(diamond, {1, 1}, unit->Position()), 4.f, PathShape::Lines)
                .Easing(Ease::Linear)
                .Loops(kForever);
        }
    }
}

void Inverter::OnEnable() {
    for (int cell = 0; Object * unit : Group->Children()) {
        // The row gives x and the column y: cell 0 lies at (-2.5, -2.5), cell 7 at (-1.5, -1.5)
        // and cell 35 at (2.5, 2.5).
        const Vec2 place = Vec2{cell / kGridSide, cell % kGridSide} - 2.5f;
        const Points square = Mapped(SquareOf(cell++), {1, 1}, place);
        unit->SetPosition(place);
        // Entry 1 is the corner diagonally opposite. Cell 0 moves by (1, 1) to the place of cell
        // 7, which moves by (-1, -1) to that of cell 0.
        if (type == 0) Tween::Move(*unit, square[1], 2.f).Loops(kForever, Loop::Yoyo);
        // The four cells of a two-by-two block go round in the same direction, so they never meet
        // at a corner.
        if (type == 1) Tween::Follow(*unit, square, 5.f, PathShape::Lines).Loops(kForever, Loop::Yoyo);
    }
    if (type == 2) StartRoutine(MoveAround());
}

// The corners of each cell's square serve as steps, each from wherever the last one ended.
Routine Inverter::MoveAround() const {
    for (std::size_t step = 0; step < 3; ++step) {
        for (int cell = 0; cell < Group->ChildCount(); ++cell) {
            const bool turnsBack = step == 2 && cell / kGridSide % 2 == 1 && cell % 2 == 1;
            Object& unit = Group->Child(cell);
            // The offsets add up here: cell 0 moves by (1, 0), (1, 1) and (0, 1), ending (2, 2)
            // from where it began.
            Tween::Move(unit, unit.Position() + SquareOf(cell)[step] * (turnsBack ? -1.f : 1.f), 1.f);
        }
        // Must last as long as the tween, since the next step starts from the position then
        // reached.
        co_await Seconds(1.f);
    }
}

}  // namespace hf
