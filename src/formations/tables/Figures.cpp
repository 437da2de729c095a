#include <string_view>

#include "engine/base/Random.h"
#include "formations/tables/Tables.h"

namespace hf::tables {
namespace {

// Seven columns by five rows, filled row by row from the right, out of a column left of the screen. A wave of any
// other size than 35 is left where it was spawned.
Flight* SendGrid(Entry& e, float startX, float topY) {
    if (e.Count(0) != 35) return nullptr;
    Points starts, slots;
    std::vector<float> delays;
    for (const float row : Steps(0, 1, 5)) {
        for (const float column : Steps(0, 1, 7)) {
            starts.emplace_back(startX, 0.6f * row);
            slots.emplace_back(0.7f * (3 - column), topY - 0.7f * row);
            delays.push_back(0.1f * column);
        }
    }
    starts[0] += e.Unscaled(e.anchors[0]);
    return &e.Send(e.Next(35)).From(starts).To(slots).Fly(SlotMove(e.TIME + 4).Easing(Ease::InOutCubic).Delays(delays));
}

// Three groups burst from one point into pairs of columns, the outermost first.
void SendBursts(Entry& e, float spacing) {
    for (int group = 0; group < 3; ++group) {
        const Points right = Column(spacing * float(3 - group), Steps(3.2f, -0.8f, 6));
        e.Send(e.Group(group), 0.4f * float(group))
            .From(Vec2{0, 1.2})
            .To(Joined({Mirrored(right), right}))
            .Fly(SlotMove(e.TIME + 2));
    }
}

// The units go straight from their anchor to the marks of a drawing, nine wide.
void SendLetter(Entry& e, std::initializer_list<std::string_view> rows) {
    Points slots;
    for (float y = 3.9f; const std::string_view row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] == '#') slots.emplace_back(0.58f * (float(x) - 4), y);
        }
        y -= 0.64f;
    }
    e.Send(e.Group(0)).To(slots).Fly(SlotMove(e.TIME + 2));
}

}  // namespace

// A random scatter from three sides. Its x is scaled twice.
const FormationTable Type9{
    .groups = {18},
    .handOver = HandOver{5},
    .flights =
        [](Entry& e) {
            const auto draw = [&](float left, float right, int bottom, int aboveTop) {
                const float x = Random::Range(left, right);
                return Vec2{x * e.tyle, Random::Range(bottom, aboveTop)};
            };
            Points starts, slots;
            for (int i = 0; i < e.Count(0); ++i) {
                starts.push_back(i < 3   ? draw(-4.5f, -3.5f, -1, 5)
                                 : i < 6 ? draw(-2.6f, 2.6f, 6, 9)
                                         : draw(4.5f, 6.5f, -1, 5));
            }
            for (int i = 0; i < e.Count(0); ++i) slots.push_back(draw(-2.5f, 2.5f, -1, 4));
            e.Send(e.Group(0)).From(starts).To(slots).Fly(SlotMove(e.TIME + 2));
        },
};

const FormationTable Type11{
    .groups = {35},
    .handOver = HandOver{.delay1 = 5, .notWithSpecialGuns = true},
    .flights = [](Entry& e) { SendGrid(e, -6, 2.24f); },
};

// The grid, with four cells moved to a sixth row.
const FormationTable Type39{
    .groups = {35}, .handOver = HandOver{.delay1 = 5, .notWithSpecialGuns = true}, .flights = [](Entry& e) {
        Flight* grid = SendGrid(e, -4.2f, 3.2f);
        if (!grid) return;
        grid->slots[17] = {-0.7, -0.3};
        grid->slots[28] = {1.4, -0.3};
        grid->slots[31] = {0.7, -0.3};
        grid->slots[34] = {-1.4, -0.3};
    }};

const FormationTable Type17{
    .groups = {12, 12, 12},
    .park = kFarPark,
    .handOver = HandOver{6},
    .flights = [](Entry& e) { SendBursts(e, 0.7f); },
};

// The bursts, with the four corners moved to a column in the middle.
const FormationTable Type40{
    .groups = {12, 12, 12},
    .park = kFarPark,
    .handOver = HandOver{6},
    .flights =
        [](Entry& e) {
            SendBursts(e, 0.8f);
            Points& outer = e.flights.front().slots;
            outer[0] = {0, 2.4};
            outer[5] = {0, 1.6};
            outer[6] = {0, 0.8};
            outer[11] = {0, 0};
        },
};

// One file round a shrinking hexagon, and then columns of six.
const FormationTable Type18{
    .groups = {36}, .handOver = HandOver{15}, .flights = [](Entry& e) {
        const Points hexagon{{0, -2.8}, {-2.5, -1.25}, {-2.5, 1.25}, {0, 2.8}, {2.5, 1.25}, {2.5, -1.25}};
        const Points way =
            Joined({{Vec2{5, -5}}, hexagon, Mapped(hexagon, Vec2{0.6f}), Mapped(hexagon, Vec2{0.3f}), {Vec2{0, 0}}});
        Points slots;
        std::vector<float> delays;
        for (int i = 0; i < e.Count(0); ++i) {
            slots.emplace_back(0.8f * float(i / 6) - 2, 0.8f * float(i % 6) - 1.2f);
            delays.push_back(1.05f * float(i / 6));
        }
        e.Send(e.Group(0))
            .To(slots)
            .Stagger(0.15f)
            .FlyFromItsStart(Polyline(way, e.TIME + 8))
            .Fly(SlotMove(0.5f).After(e.TIME + 8.3f).Delays(delays));
    }};

// Two large units, and a row of any others above them. A pair of bosses has an entry of its own.
const FormationTable Type30{
    .groups = {5},
    .handOver = HandOver{3},
    .flights =
        [](Entry& e) {
            Points slots{{-1, 2}, {1, 2}};
            for (const float x : Steps(float(3 - e.Count(0)), 2, e.Count(0) - 2)) slots.emplace_back(x, 3);
            e.Send(e.Group(0)).To(slots).Fly(SlotMove(e.TIME + 1));
        },
};

// The game's initials.
const FormationTable Type31{
    .groups = {43},
    .handOver = HandOver{4},
    .flights =
        [](Entry& e) {
            SendLetter(e, {"##     ##",  //
                           "##     ##",  //
                           "#########",  //
                           "#########",  //
                           "#########",  //
                           "##     ##",  //
                           "##     ##"});
        },
};

const FormationTable Type32{
    .groups = {43},
    .handOver = HandOver{5},
    .flights =
        [](Entry& e) {
            SendLetter(e, {"#########",  //
                           "#########",  //
                           "###      ",  //
                           "######## ",  //
                           "######## ",  //
                           "###      ",  //
                           "###      "});
        },
};

// A triangle from the left, inside a circle from the right.
const FormationTable Type35{
    .groups = {15, 18},
    .handOver = HandOver{5},
    .flights =
        [](Entry& e) {
            const Points triangle{{0, 3.2},   {-0.4, 2.5}, {0.4, 2.5},  {-0.8, 1.8}, {0.8, 1.8},
                                  {0, 1.8},   {0.4, 1.1},  {-1.2, 1.1}, {-0.4, 1.1}, {-0.8, 0.4},
                                  {1.2, 1.1}, {-1.6, 0.4}, {0, 0.4},    {0.8, 0.4},  {1.6, 0.4}};
            Points circle;
            for (const float angle : Steps(0, 0.34903097f, 18))
                circle.push_back(kCircleCentre + 2.2f * Direction(Degrees(angle)));
            e.Send(e.Group(0)).From(Vec2{-10, 0}).To(triangle).Fly(SlotMove(e.TIME + 2));
            e.Send(e.Group(1)).From(Vec2{10, 0}).To(circle).Fly(SlotMove(e.TIME + 2));
        },
};

}  // namespace hf::tables
