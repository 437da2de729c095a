/*
 * Describes waves that enter along curves, as tables whose callbacks turn squads of units into
 * flights. A flight usually joins a path to a move into a slot, and the shared helpers build the
 * two common shapes: a file that follows one path, and a column that arcs across from the left.
 * The order of calls matters. `Mirror` and `Again` are given just a squad and repeat the flight
 * sent before them, and `Next` hands out units in sequence, so moving a call changes which units
 * fly where.
 */
#include "formations/tables/Tables.h"

namespace hf::tables {

Points ShortSwoop() {
    return {{-2, 6.6}, {-2, 5}, {-2.4, 3.2}, {-0.4, 0.8}, {0.8, -1.6}, {0, -4}, {-2.4, -3.2}, {-2.4, -0.8}};
}

Points LongSwoop() {
    return {{-2, 6.6},   {-2, 4.8}, {-2.8, 3.2}, {-1.6, 1.6},  {0, 0},   {0.8, -0.8},
            {0.8, -3.2}, {0, -4},   {-2.4, -4},  {-2.4, -1.6}, {-1.6, 0}};
}

namespace {

// Two loops that rise from below the lower left corner.
Points WideLoop(float startX) {
    return {{startX, -5}, {0, -4}, {2.4, -1.6}, {0, 0.8}, {-2.4, -1.6}, {-1.6, -3.2}, {0, -1.6}, {-0.8, 0.8}};
}

Points NarrowLoop(float startX) {
    return {{startX, -5}, {0, -4}, {1.6, -0.8}, {0, 0.8}, {-1.6, -0.8}, {0, -2.4}, {1.6, -0.8}, {0.8, 0.8}};
}

// A file along a path, each unit going to its slot as its path ends.
Flight& SendFile(Entry& e, Squad squad, float at, const Leg& path, Points slots, float slotSeconds) {
    // The slot move waits for the path's own length, so a path can be retimed without touching it.
    // With a 5-second path and a 1-second move, the third unit leaves 0.3 seconds after `at`,
    // turns for its slot at 5.3 and arrives at 6.3. The flight is returned so that callers can
    // still replace its start or shift it.
    return e.Send(std::move(squad), at)
        .To(std::move(slots))
        .Stagger(0.15f)
        .FlyFromItsStart(path)
        .Fly(SlotMove(slotSeconds).After(path.seconds));
}

// Rows from the top down that are the same on any screen.
std::vector<float> FixedRows(const Entry& e, int count) { return Steps(e.Unscaled(4.f), e.Unscaled(-0.8f), count); }

// The next column arcs in from the left edge, bulging up or down.
void SendArcs(Entry& e, float at, float x, const std::vector<float>& startRows, const std::vector<float>& rows,
              float side) {
    // Both lists of rows must have the same length, because starts and slots are paired by index
    // below.
    const Points starts = Column(-3.2f, startRows), slots = Column(x, rows);
    Points middles;
    for (std::size_t i = 0; i < slots.size(); ++i)
        middles.push_back((starts[i] + slots[i]) / 2.f + Vec2{0, 2.4f * side});
    e.Send(e.Next(int(slots.size())), at)
        .From(starts)
        .To(slots)
        .Stagger(0.08f)
        .Fly(CurveThrough({}, 2).Via(middles).IntoSlot());
}

void SendDippingArcs(Entry& e, float at, float x, int count) {
    // The starts climb while the slots descend, so the unit that starts lowest ends at the top and
    // the column turns over.
    SendArcs(e, at, x, Steps(0.8f, 0.8f, count), Steps(3.2f, -0.8f, count), -1);
}

}  // namespace

// Three pairs of columns zig-zag down, and then rise to their rows.
const FormationTable Type13{
    .groups = {10, 10, 10}, .handOver = HandOver{15}, .flights = [](Entry& e) {
        constexpr float heso = 0.15f;
        // Timing hangs on this: the zig-zag takes all of it and the rise a quarter, after a pause
        // of 5 * 0.15 = 0.75 seconds.
        const float timespace = e.TIME + 5;
        for (int group = 0; group < 3; ++group) {
            for (int unit = 0; unit < e.Count(group); ++unit) {
                Points way;
                // Group 0 alternates between x = -2.5 and -1.5, group 1 between -0.5 and 0.5, and
                // group 2 between 1.5 and 2.5. Odd units begin in the other column, so neighbours
                // cross. Thirteen points make twelve steps, an even number, so each unit ends in
                // the column it began in.
                for (int i = 0; i < 13; ++i) way.emplace_back(float(2 * group + (i + unit) % 2) - 2.5f, 10 - i);
                const float delay = heso * float(unit);
                // Every unit is a flight of its own, as its path depends on whether its number is
                // odd. The integer division puts units 0 and 1 in row 4 and units 8 and 9 in row
                // 0. The last leg changes only y, which is enough because x is already right.
                e.Send(Entry::Part(group, unit, 1))
                    .From(Vec2{way[0].x, 8})
                    .To({Vec2{way[0].x, 4 - unit / 2}})
                    .Fly(CurveThrough(way, timespace).After(delay))
                    .Fly(SlotMoveY(timespace / 4).Easing(Ease::Linear).After(delay + timespace + 5 * heso));
            }
        }
    }};

// Two blocks cross the screen on curves that are point images of each other.
const FormationTable Type14{
    .groups = {20, 20}, .handOver = HandOver{7}, .flights = [](Entry& e) {
        // The curve is shared by all four columns; `IntoSlot` lets each unit finish it at its own
        // place.
        const Leg curve = CurveThrough({{-3.5, 2.8}, {-2.45, 2.8}, {-1.05, 1.4}, {0, -0.7}}, 2).IntoSlot();
        for (int column = 0; column < 4; ++column) {
            e.Send(Entry::Part(0, 5 * column, 5))
                .From(e.Unscaled(Vec2{-3.85, 2.8}))
                .To(Column(2.45f - 0.7f * float(column), Steps(2.8f, -0.7f, 5)))
                .Stagger(0.5f)
                .Fly(curve);
            // Mirroring turns x round and the map turns y into 2.8 - y, which together make a
            // point image about (0, 1.4). The start agrees: (-3.85, 2.8) becomes (3.85, 0).
            e.Mirror(Entry::Part(1, 5 * column, 5)).Map({1, -1}, {0, 2.8}).From(e.Unscaled(Vec2{3.85, 0}));
        }
    }};

// Two blocks from the side edges pass each other.
const FormationTable Type15{
    .groups = {20, 20},
    .handOver = HandOver{6},
    .flights =
        [](Entry& e) {
            const std::vector<float> lowRows = Steps(0.7f, -0.7f, 5);
            for (int column = 0; column < 4; ++column) {
                const float shift = 0.7f * float(column);
                // The block starts at the right edge and fills the left half, from x = -2.45
                // inwards to -0.35. Its mirror image does the opposite, so the two meet on the
                // way. Each column leaves half a second after the one before.
                e.Send(Entry::Part(0, 5 * column, 5))
                    .From(Column(3.5f, lowRows))
                    .To(Column(shift - 2.45f, Steps(3.5f, -0.7f, 5)))
                    .Fly(CurveThrough({Vec2{3.5, 0.7}}, 3)
                             .Via(Column(shift - 1.05f, lowRows))
                             .IntoSlot()
                             .After(0.5f * float(column)));
                e.Mirror(Entry::Part(1, 5 * column, 5));
            }
        },
};

// Two files snake down and up the screen; two columns drop between them.
const FormationTable Type16{
    .groups = {10, 10, 5, 5},
    .handOver = HandOver{14},
    .flights =
        [](Entry& e) {
            const Points zigZag{{-2.5, 7}, {-2.5, 3},  {2.5, 3},  {-2.5, -1}, {2.5, -1},
                                {2.5, -4}, {-2.5, -4}, {2.5, -1}, {-2.5, -1}, {2.5, 4}};
            // The first five units take the outer column and the next five the inner one, both
            // from row 3 down to -1.
            e.Send(e.Group(0))
                .To(Joined({Column(-2.5f, Steps(3, -1, 5)), Column(-1.5f, Steps(3, -1, 5))}))
                .Stagger(0.15f)
                .FlyFromItsStart(Polyline(zigZag, e.TIME + 10).IntoSlot());
            e.Mirror(e.Group(1));
            // Held back until the files are near the end of their path: the drop runs from TIME +
            // 7 to TIME + 11, and the first unit of each file arrives at TIME + 10. The first unit
            // of the column goes to the lowest row.
            e.Send(e.Group(2))
                .From(Vec2{-0.5, 7})
                .To(Column(-0.5f, Steps(-1, 1, e.Count(2))))
                .Fly(SlotMoveY(4).After(e.TIME + 7));
            e.Mirror(e.Group(3));
        },
};

// Four columns loop in from below; two more cross over from above.
const FormationTable Type19{
    .groups = {5, 5, 5, 5, 10}, .park = kFarPark, .handOver = HandOver{11}, .flights = [](Entry& e) {
        SendFile(e, e.Group(0), 0, CurveThrough(WideLoop(-3), 5), Column(-2.4f, Steps(4, -0.8f, 5)), 1);
        e.Mirror(e.Group(1));
        // Leaves at 4 seconds, while the outer files are still on their 5-second loops.
        SendFile(e, e.Group(2), 4, CurveThrough(NarrowLoop(-3), 5), Column(-1.6f, Steps(4, -0.8f, 5)), 1);
        e.Mirror(e.Group(3));
        // Starts above x = 0.8, slants over to -0.8 and then returns to the column at 0.8. The
        // mirrored half does the reverse, so the two cross twice. `From` replaces the start that
        // the path had given.
        SendFile(e, Entry::Part(4, 0, 5), 6, StraightTo({-0.8, 4}, 1), Column(0.8f, Steps(0.8f, 0.8f, 5)), 1)
            .From(Vec2{0.8, 7});
        e.Mirror(Entry::Part(4, 5, 5));
        // Any more take the slots of the left column again, five at a time.
        for (int first = 10; first < e.Count(4); first += 5) e.Again(Entry::Part(4, first, 5));
    }};

// From two arcs at the side edges, through one point, into eight columns.
const FormationTable Type20{
    .groups = {10, 10, 10, 10}, .park = kFarPark, .handOver = HandOver{7}, .flights = [](Entry& e) {
        constexpr float time_wait = 1;
        const Vec2 mid{0, 2.1};
        // The arc's heights are even about 2.1, the height of `mid`, so turning it about that
        // point gives a matching arc on the right: (-4, 4.4) becomes (4, -0.2).
        const Points idle_left{{-4, 4.4}, {-4.47, 3.38}, {-4.65, 2.1}, {-4.47, 0.82}, {-4, -0.2}};
        for (int group = 0; group < 4; ++group) {
            // Units from the left arc get the right-hand column and those from the right arc its
            // mirror image, so all of them cross the middle. The groups fill from x = 2.45 inwards
            // to 0.35.
            const Points column = Column(2.45f - 0.7f * float(group), Steps(0.7f, 0.7f, 5));
            e.Send(e.Group(group), time_wait * float(group))
                .From(Joined({idle_left, Mapped(idle_left, {-1, -1}, 2.f * mid)}))
                .To(Joined({column, Mirrored(column)}))
                .Fly(CurveThrough({mid}, e.TIME + 2).IntoSlot());
        }
    }};

// Six columns swoop down from above.
const FormationTable Type21{
    .groups = {5, 5, 5, 5, 10}, .park = kFarPark, .handOver = HandOver{10}, .flights = [](Entry& e) {
        for (int group = 0; group < 2; ++group) {
            // The map moves path and slots together, so group 1 flies the same swoop 0.8 further
            // right and settles at -1.6 instead of -2.4. Groups 2 and 3 then mirror groups 0 and
            // 1.
            SendFile(e, e.Group(group), 0, CurveThrough(ShortSwoop(), 5), Column(-2.4f, FixedRows(e, e.Count(group))),
                     1.5f)
                .Map({1, 1}, {0.8f * float(group), 0});
            e.Mirror(e.Group(group + 2));
        }
        // The last group is split into two files of five for the innermost columns. The swoop
        // starts left of the centre but ends in the column on the right.
        SendFile(e, Entry::Part(4, 0, 5), 2, CurveThrough(LongSwoop(), 5), Column(e.Unscaled(0.8f), FixedRows(e, 5)),
                 1);
        e.Mirror(Entry::Part(4, 5, 5));
    }};

// Five columns, each along a curve of its own.
const FormationTable Type22{
    .groups = {5, 5, 5, 5, 5}, .park = kFarPark, .handOver = HandOver{13}, .flights = [](Entry& e) {
        const Points spiral{{3, 6},
                            {-0.274511, 3.74283},
                            {-2.66147, 1.00531},
                            {-2.38906, -2.07458},
                            {-0.332759, -3.75044},
                            {2.13073, -2.57626},
                            {1.71631, 0.0483983}};
        // The order of this list decides which curve each group flies. `group` is used for the
        // squad, the start time and the column, so it may go up only after the call.
        for (int group = 0;
             const Points& way : {LongSwoop(), NarrowLoop(-3.2f), WideLoop(-3.2f), ShortSwoop(), spiral}) {
            // A file leaves every 2 seconds, and a unit needs 2.5 + 1.5 = 4, so neighbouring files
            // overlap. The columns run from x = -2 to 2.
            SendFile(e, e.Group(group), 2 * float(group), CurveThrough(way, 2.5f),
                     Column(float(group - 2), FixedRows(e, 5)), 1.5f);
            ++group;
        }
    }};

// Seven columns arc in from the left, turning over on the way.
const FormationTable Type23{
    .groups = {35},
    .park = kFarPark,
    .handOver = HandOver{4},
    .flights =
        [](Entry& e) {
            for (int column = 0; column < 7; ++column) {
                // The rightmost column leaves first and later ones stop short of it. Column 0
                // heads for x = 2.4 at once, column 6 for -2.4 after 1.2 seconds.
                const float at = 0.2f * float(column), x = 2.4f - 0.8f * float(column);
                // Even columns bulge upward and odd ones downward, but both fill the rows from 0
                // to 3.2.
                column % 2 == 0 ? SendArcs(e, at, x, Steps(3.2f, -0.8f, 5), Steps(0, 0.8f, 5), 1)
                                : SendDippingArcs(e, at, x, 5);
            }
        },
};

// The same arcs, into a figure.
const FormationTable Type44{
    .groups = {28},
    .park = Vec2{-8, 0},
    .handOver = HandOver{8},
    .flights =
        [](Entry& e) {
            const auto outer = [&](float at, float x) {
                SendArcs(e, at, x, {2.4f, 3.2f, 2.4f}, {-0.8f, 1.6f, 2.4f}, 1);
            };
            const auto inner = [&](float at, float x) {
                SendArcs(e, at, x, {2.4f, 2.4f, 1.6f, 0.8f}, {-0.8f, 0.8f, 1.6f, 2.4f}, 1);
            };
            // The columns use 3 + 5 + 4 + 4 + 4 + 5 + 3 = 28 units, exactly the size of the group.
            // A change to the rows of one column must be matched in `groups`, and it shifts the
            // units of the columns after it.
            outer(0.1f, 2.4f);
            SendDippingArcs(e, 0.3f, 1.6f, 5);
            inner(0.5f, 0.8f);
            SendDippingArcs(e, 0.7f, 0, 4);
            inner(0.9f, -0.8f);
            SendDippingArcs(e, 1.1f, -1.6f, 5);
            outer(1.3f, -2.4f);
        },
};

// Two files settle into the halves of a diamond. Their paths are not scaled, though their starting points are.
const FormationTable Type41{
    .groups = {12, 18}, .handOver = HandOver{10}, .flights = [](Entry& e) {
        const Vec2 unscaled = e.Unscaled(Vec2{1});
        const Points line1{{-0.8, 8.4}, {-2.8, 1.6}, {0, -0.8}, {2.8, 1.6}, {0, 4}};
        // Twelve marks for the left half, one for each unit of group 0; the right half below has
        // eighteen for group 1 and includes the middle column.
        const Points viri1{{-0.8, 3.2}, {-1.6, 2.4}, {-0.8, 2.4}, {-2.4, 1.6}, {-1.6, 1.6}, {-0.8, 1.6},
                           {-2.4, 0.8}, {-1.6, 0.8}, {-0.8, 0.8}, {-1.6, 0},   {-0.8, 0},   {-0.8, -0.8}};
        const Points line2{{4, -1.8}, {0, 3}, {-1.4, 1.6}, {0, 0.2}, {1.4, 1.6}, {1.6, 3.2}};
        const Points viri2{{0, 4},     {0, 3.2},   {0.8, 3.2}, {0, 2.4},   {0.8, 2.4}, {1.6, 2.4},
                           {0, 1.6},   {0.8, 1.6}, {1.6, 1.6}, {2.4, 1.6}, {0, 0.8},   {0.8, 0.8},
                           {1.6, 0.8}, {2.4, 0.8}, {0, 0},     {0.8, 0},   {1.6, 0},   {0.8, -0.8}};
        // `From` comes after the file is built, so the plain starting point replaces the unscaled
        // one at the head of the path.
        SendFile(e, e.Group(0), 0, Polyline(Mapped(line1, unscaled), 5), viri1, 0.3f).From(line1[0]);
        SendFile(e, e.Group(1), 0, CurveThrough(Mapped(line2, unscaled), 5), viri2, 0.3f).From(line2[0]);
    }};

// Two mirrored curves, a burst from the centre, and a fan along the top.
const FormationTable Type42{
    .groups = {6, 6, 11, 5}, .park = kFarPark, .handOver = HandOver{10}, .flights = [](Entry& e) {
        const Vec2 unscaled = e.Unscaled(Vec2{1});
        const Points line1{{-2.8, 7}, {-2.1, 0.7}, {0, -0.7}, {2.1, 0.7}, {2.1, 2.1}, {1.4, 2.5}, {-0.7, 1.4}};
        const Points viri1{{-2.1, 2.1}, {-1.4, 2.1}, {-2.1, 1.4}, {-1.4, 1.4}, {-2.1, 0.7}, {-1.4, 0.7}};
        const Points vitri3{{0, 2.1}, {-0.7, 1.4}, {0, 1.4},     {0.7, 1.4}, {0, 0.7},   {-0.7, 0},
                            {0, 0},   {0.7, 0},    {-0.7, -0.7}, {0, -0.7},  {0.7, -0.7}};
        // Here the slots are unscaled and the curve is not, the reverse of the diamond above.
        SendFile(e, e.Group(0), 0.2f, CurveThrough(line1, 5), Mapped(viri1, unscaled), 0.3f);
        e.Mirror(e.Group(1));
        // The group gathers at the centre after 1 second and then leaves it one unit every 0.1
        // seconds. The eleventh sets off at 2.2 + 1 + 1 = 4.2 and lands at 5.2. The delays, the
        // slots and the group all count eleven. The map at the end unscales the flight as a whole.
        e.Send(e.Group(2), 2.2f)
            .From(Vec2{0, 7})
            .To(vitri3)
            .Fly(StraightTo({0, 0}, 1))
            .Fly(SlotMove(1).After(1).Delays(Steps(0, 0.1f, 11)))
            .Map(unscaled);
        // Sent once the burst has landed, about when the last units of the two curves settle: 0.2
        // + 0.75 + 5 + 0.3 = 6.25. The delays open the fan from the middle outwards.
        e.Send(e.Group(3), 6.2f)
            .From(e.Unscaled(Vec2{0, 6}))
            .To({{-1.4, 2.8}, {-0.7, 2.8}, {0, 2.8}, {0.7, 2.8}, {1.4, 2.8}})
            .Fly(StraightTo({0, 2.8}, 1))
            .Fly(SlotMove(1).Delays({0.3f, 0.15f, 0, 0.15f, 0.3f}));
    }};

}  // namespace hf::tables
