#include <algorithm>

#include "engine/base/Random.h"
#include "formations/tables/Tables.h"

namespace hf::tables {
namespace {

// Two groups fly straight into columns from the two sides.
void SendStraight(Entry& e, int group, Vec2 start, Points slots) {
    e.Send(e.Group(group)).From(start).To(std::move(slots)).Fly(SlotMove(e.TIME + 2).Easing(Ease::Linear));
}

// A column of as many slots as the group has left after `used`, which ends at `lastY`.
Points LastColumn(const Entry& e, int group, int used, float x, float lastY, float step) {
    const int count = e.Count(group) - used;
    return Column(x, Steps(lastY - step * float(count - 1), step, count));
}

}  // namespace

// Five rows, each from a side edge.
const FormationTable Type1{
    .groups = {7, 7, 7, 7, 7}, .handOver = HandOver{.delay1 = 15, .notWithSpecialGuns = true}, .flights = [](Entry& e) {
        struct Row {
            float delay, side, y;
        };
        const Row rows[] = {{3, 1, 3.2f}, {1, -1, 2.4f}, {4, -1, 0.8f}, {0, 1, 1.6f}, {2, 1, 0}};
        for (int group = 0; const auto [delay, side, y] : rows) {
            Points slots;
            for (const float x : Steps(-0.35f * float(e.Count(group) - 1), 0.7f, e.Count(group)))
                slots.emplace_back(x, y);
            // The row's delay counts twice.
            const Leg leg =
                Polyline({{6.5, -1.2}, {2.5, -1.2}, {2.4, y}}, 3).IntoSlot().Easing(Ease::OutQuad).After(2 * delay);
            e.Send(e.Group(group++)).To(slots).Stagger(0.15f).FlyFromItsStart(leg).Map({side, 1});
        }
    }};

// A block of seven columns, from the lower corners.
const FormationTable Type2{
    .groups = {15, 20},
    .handOver = HandOver{8},
    .flights =
        [](Entry& e) {
            constexpr float setdelay = 0.6f;
            // The last column of the second group goes on below the block with any units beyond its twenty.
            const auto send = [&](int group, int column, float x) {
                const int count = group == 1 && column == 3 ? std::max(5, e.Count(1) - 15) : 5;
                e.Send(Entry::Part(group, 5 * column, count))
                    .From(e.Unscaled(Vec2{group == 0 ? -5 : 5, -5}))
                    .Stagger(setdelay)
                    .To(Column(x, Steps(2.8f, -0.7f, count)))
                    .Fly(SlotMove(2).Easing(Ease::Linear).After(1 + setdelay * float(column)));
            };
            for (int column = 0; column < 3; ++column) send(0, column, -0.7f * float(column + 1));
            for (int column = 0; column < 4; ++column) send(1, column, 0.7f * float(column));
        },
};

// A stepped shape, widest at the top, from the lower corners.
const FormationTable Type3{
    .groups = {18, 12}, .handOver = HandOver{5}, .flights = [](Entry& e) {
        const auto hanging = [](float x, int count) { return Column(x, Steps(2.8f, -0.7f, count)); };
        SendStraight(e, 1, {-3.5, -3},
                     Joined({hanging(-0.7f, 5), hanging(-1.4f, 4), LastColumn(e, 1, 9, -2.1f, 1.4f, -0.7f)}));
        SendStraight(
            e, 0, {3.5, -3},
            Joined({hanging(0, 6), hanging(0.7f, 5), hanging(1.4f, 4), LastColumn(e, 0, 15, 2.1f, 1.4f, -0.7f)}));
    }};

// Two triangles from opposite corners, and a column between them.
const FormationTable Type8{
    .groups = {12, 7, 12},
    .handOver = HandOver{.delay1 = 4, .notWithSpecialGuns = true, .notWithDivers = true},
    .flights = [](Entry& e) {
        const Points right =
            Joined({Column(2.1f, {1.4f, 2.1f}), Column(1.4f, Steps(0, 0.7f, 4)), Column(0.7f, Steps(-0.7f, 0.7f, 6))});
        const Leg straight = SlotMove(2).Easing(Ease::Linear);
        e.Send(e.Group(0)).From(Vec2{6, 6}).To(right).Fly(straight);
        e.Send(e.Group(2)).From(Vec2{-6, -6}).To(Mapped(right, {-1, -1}, {0, 1.4})).Fly(straight);
        e.Send(e.Group(1)).From(e.Unscaled(Vec2{6, 6})).To(Column(0, Steps(2.8f, -0.7f, 7))).Fly(SlotMove(2));
    }};

// A funnel. A coin decides whether it comes from the side edges or from beside the anchors.
const FormationTable Type10{
    .groups = {12, 20}, .handOver = HandOver{4}, .flights = [](Entry& e) {
        const bool fromEdges = Random::Range(0, 2) == 1;
        const auto start = [&](std::size_t group, float x) {
            return Vec2{x, 0} + (fromEdges ? Vec2{} : e.Unscaled(e.anchors[group]));
        };
        const auto rising = [](float x, int count) {
            return Column(x, Steps(3.5f - 0.7f * float(count - 1), 0.7f, count));
        };
        SendStraight(e, 0, start(0, -3.5f),
                     Joined({rising(-0.7f, 6), rising(-1.4f, 4), rising(-2.1f, e.Count(0) - 10)}));
        SendStraight(e, 1, start(1, 3.5f),
                     Joined({rising(0, 8), rising(0.7f, 6), rising(1.4f, 4), rising(2.1f, e.Count(1) - 18)}));
    }};

// Pairs of columns that fan out from the upper corners and cross.
const FormationTable Type24{
    .groups = {30},
    .park = kFarPark,
    .handOver = HandOver{.delay1 = 3, .notWithSpecialGuns = true, .notWithDivers = true},
    .flights =
        [](Entry& e) {
            for (int pair = 0; pair < 3; ++pair) {
                e.Send(Entry::Part(0, 5 * pair, 5), 0.2f * float(pair))
                    .From(Vec2{-3.25, 2.7})
                    .To(Column(2.25f - 0.9f * float(pair), Steps(0, 0.9f, 5)))
                    .Fly(SlotMove(e.TIME + 2));
                e.Mirror(Entry::Part(0, 25 - 5 * pair, 5));
            }
        },
};

// Rows that drop down the middle and fan out, one a second.
const FormationTable Type25{
    .groups = {25},
    .park = kFarPark,
    .handOver = HandOver{6},
    .flights =
        [](Entry& e) {
            const Leg drop = SlotMoveY(e.TIME + 0.5f).Easing(Ease::Linear);
            for (const float second : Steps(0, 1, 5)) {
                const float y = 0.8f + 0.8f * second;
                e.Send(e.Next(3), second)
                    .From(Vec2{0, 8})
                    .To({{0, y}, {-0.9, y}, {0.9, y}})
                    .Fly(drop.Delays({0.5f, 0, 0}))
                    .Fly(SlotMoveX(e.TIME + 0.25f).After(drop.seconds));
                e.Send(e.Next(2), second)
                    .From(Vec2{0, 8})
                    .To({{-1.8, y}, {1.8, y}})
                    .Fly(drop.After(0.25f))
                    .Fly(SlotMoveX(e.TIME + 0.5f).After(0.25f + drop.seconds));
            }
        },
};

}  // namespace hf::tables
