/*
 * Brings units in along timed curves and leaves them in columns of slots. Most tables list steps
 * for `SendPairs`, which sends each step through `SendStep` and follows it with a mirror image;
 * the tables that fill one column at a time use `SendLoop`, whose curve itself ends in the slots.
 * The sends take units from a running position through `Next`, so their order decides which units
 * fly, and the row counts must add up to the group. Flights are stored in the order they are sent,
 * and a few tables rely on that to change one by its index afterwards.
 */
#include "formations/tables/Tables.h"

namespace hf::tables {
namespace {

using Rows = std::vector<float>;

// Both hold the rows 0, 0.7, 1.4, 2.1 and 2.8, but in opposite orders: with `kDown` the first slot
// is the top one, with `kUp` the bottom one.
const Rows kDown = Steps(2.8f, -0.7f, 5), kUp = Steps(0, 0.7f, 5);

// The paths that two or more formations share.
const Points kHook{{4.72543, 3.18843},   {2.14162, -0.64753}, {-0.78008, -2.03882},
                   {-2.44962, -1.44255}, {-2.09186, 0.00836}, {2.16149, 2.41329}};
const Points kClimb{{4.2091, -2.45656}, {2.10202, -4.30522}, {0.86957, -2.39693},
                    {0.69067, 0.14747}, {1.70445, 3.3876},   {0.79006, 4.85858}};
const Points kPlunge{{3.91828, 5.29163},   {1.70734, -2.85114}, {-0.6676, -3.51865},
                     {-1.11655, -1.45202}, {1.78754, 3.49147},  {-0.06162, 4.6924}};
const Points kRound{{-3.76676, 3.41708}, {1.67736, 2.674},    {2.48481, -0.20066},
                    {1.25139, -2.44924}, {-1.38995, -2.5275}, {-2.48562, -1.0014}};
const Points kArch{{-3.14066, 3.10403}, {-0.76385, 4.1052},   {1.95575, 3.94867},
                   {0.5666, 1.13124},   {-1.60517, -0.16008}, {-2.34866, 0.56384}};
const Points kBend{{3.4355, -1.53298}, {-0.80299, -1.74489}, {-2.13344, -0.17965}, {1.91662, 1.69864}};
const Points kRise{{3.61101, -5.85277}, {-1.66006, 1.16637}, {1.97052, 4.2591}};
const Points kFall{{0.70654, 6.97531}, {-2.22482, 1.4622}, {0.11489, -1.7381}, {1.72848, -1.03887}};
const Points kWave{
    {-3.83902, 1.27319}, {-2.06344, 3.02221}, {-1.09547, 1.19365}, {1.48641, 2.99565}, {2.40105, 1.22038}};

// One step of an entry: the next units fly a curve, and leave it for a column of slots.
struct Step {
    // When the flight starts, in seconds from the start of the entry; `stagger` then spaces its
    // units.
    float at;
    Points way;
    // The seconds on the curve; a wave's `TIME` slows the flight, but not the moment of leaving.
    float k;
    // The column of the flight itself. In a pair the mirror image settles at `-x`, so a table
    // lists only one column of the two.
    float x;
    Rows rows;
    // How long the move from the curve into the slot takes, not when it begins; that is `k`.
    float slotSeconds;
    float stagger = 0.1f;
};

// The number of rows sets both the slots and the units taken. Both legs are timed from the unit's
// own start: with a `k` of 4 and a `TIME` of 1, the curve is paced for 5 seconds, but the slot
// move takes over after 4, before the curve is finished. Keep the slot move last, because
// `SendCrossings` reaches it through `legs.back()`, and the curve first, because `Type34` uses
// `legs.front()`.
Flight& SendStep(Entry& e, const Step& step) {
    return e.Send(e.Next(int(step.rows.size())), step.at)
        .To(Column(step.x, step.rows))
        .Stagger(step.stagger)
        .FlyFromItsStart(CurveThrough(step.way, e.TIME + step.k))
        .Fly(SlotMove(step.slotSeconds).After(step.k));
}

// Each step, and its mirror image.
void SendPairs(Entry& e, std::initializer_list<Step> steps) {
    // A step uses up twice its rows in units, so four steps of five rows fill a group of 40. Step
    // i, counted from 0, becomes flight 2i and its mirror 2i + 1 when nothing was sent before.
    for (const Step& step : steps) {
        SendStep(e, step);
        // `Mirror` copies the flight sent just before it, so no other send may come between the
        // two.
        e.Mirror(e.Next(int(step.rows.size())));
    }
}

// A pair that dips below the screen from the side edges, straight into the outer columns.
void SendDippingPair(Entry& e, const Rows& rows) {
    // Starts in a column at x 4 and ends at x -2.45, so each half of the pair crosses the whole
    // screen. The single point at (0, -5) is enough for the curve, since the start and the slot
    // supply its two ends.
    const int count = int(rows.size());
    e.Send(e.Next(count))
        .From(Column(4, Steps(0, 0.7f, count)))
        .To(Column(-2.45f, rows))
        .Stagger(0.1f)
        .Fly(CurveThrough({Vec2{0, -5}}, e.TIME + 4).IntoSlot());
    // The same `count` again, so the pair takes two units for each row.
    e.Mirror(e.Next(count));
}

// Three crossing pairs, from below or, with a `sense` of -1, from above.
void SendCrossings(Entry& e, float sense, Vec2 laterSteps, const Rows& outer, const Rows& inner, const Rows& between) {
    // Only the y of the path is multiplied by `sense`; the slots stay where they are. A point at
    // (0, -2.6) becomes (0, 2.6) when `sense` is -1.
    const auto way = [sense](Points points) { return Mapped(std::move(points), {1, sense}); };
    // `laterSteps` is a pair of times, not a place: its x starts the inner columns and its y the
    // ones between. The outer pair starts at 0.1 whatever is passed. The outer pair must stay
    // first in the list, because flight 1 is changed below as its mirror image.
    SendPairs(
        e,
        {{0.1f, way({{-3.48169, -4.47129}, {0, -2.6}, {1.75195, -1.09209}, {2.53493, 0.86537}}), 1, -2.25f, outer, 1},
         {laterSteps.x, way({{-0.90608, -5.23367}, {0, -2.6}, {1.05138, 0.28844}, {2.57614, 2.92586}}), 1, -0.45f,
          inner, 1},
         {laterSteps.y,
          way({{1.36041, -6.38749}, {-2.39017, 0.09924}, {2.51956, 1.25771}, {1.46433, 3.98066}, {-0.71692, 4.46389}}),
          2, -1.35f, between, 1}});
    // The right outer column takes longer to settle.
    e.flights[1].legs.back().seconds = 1.5f;
}

// The next five fly a long curve that ends in their slots.
Flight& SendLoop(Entry& e, float at, Points way, float x, float topY, Ease ease) {
    // The slots hang down from `topY` in steps of 0.8: from 4 they are 4, 3.2, 2.4, 1.6 and 0.8.
    // There is one leg only, because `IntoSlot` makes the curve finish in the slot, so no separate
    // slot move follows.
    return e.Send(e.Next(5), at)
        .To(Column(x, Steps(topY, -0.8f, 5)))
        .Stagger(0.1f)
        .FlyFromItsStart(CurveThrough(std::move(way), e.TIME + 5).IntoSlot().Easing(ease));
}

// The path ends at (-0.9, 0), directly under its own column. For the column at 0.9, callers flip
// the returned flight with `Map({-1, 1})`.
Flight& SendDive(Entry& e, float at, float topY) {
    const Points dive{{-0.9, 6.4}, {0, 4.8}, {0.9, 3.2}, {2.7, -0.8}, {0.9, -4}, {-0.9, -3.2}, {-0.9, 0}};
    return SendLoop(e, at, dive, -0.9f, topY, Ease::InOutQuad);
}

}  // namespace

// --- Five columns of five, one at a time

const FormationTable Type26{
    .groups = {25}, .park = kFarPark, .handOver = HandOver{14}, .flights = [](Entry& e) {
        // The columns fill in the order 1.8, -1.8, 0, -0.9 and 0.9.
        SendLoop(e, 0,
                 {{-6.3, 0}, {-1.8, 0.8}, {0, 1.6}, {0.9, 2.4}, {0, 4}, {-1.8, 3.2}, {-1.8, 2.4}, {0, 0}, {1.8, 0.8}},
                 1.8f, 4, Ease::InOutQuad);
        SendLoop(e, 1, {{6.3, 0}, {0.9, 0.8}, {-1.8, 1.6}, {-1.8, 3.2}, {0, 4}, {1.8, 3.2}, {1.8, 1.6}, {-0.9, 0}},
                 -1.8f, 4, Ease::InOutQuad);
        // The middle column skips the curves: its units leave one point at the left edge, 0.2
        // seconds apart, and go straight to their slots.
        e.Send(e.Next(5), 3).From(Vec2{-6.3, 0}).To(Column(0, Steps(4, -0.8f, 5))).Stagger(0.2f).Fly(SlotMove(2));
        SendDive(e, 5, 4);
        SendDive(e, 7, 4).Map({-1, 1});
    }};

const FormationTable Type27{
    .groups = {25},
    .park = kNearPark,
    .handOver = HandOver{24},
    .flights =
        [](Entry& e) {
            // A new column sets out every four seconds, while the curves are paced for `TIME` + 5.
            // With a `TIME` of 0, the next column is therefore already on its way when the
            // previous one lands.
            SendDive(e, 0, 3.2f);
            SendLoop(e, 4,
                     {{-6.3, -2.4},
                      {-0.9, -0.8},
                      {1.8, 0.8},
                      {2.7, 2.4},
                      {1.8, 4},
                      {0, 4.8},
                      {-1.8, 4},
                      {-2.7, 2.4},
                      {-1.8, 0},
                      {0, -0.8},
                      {1.8, 0}},
                     1.8f, 3.2f, Ease::Linear);
            SendLoop(e, 8,
                     {{6.3, 6.4},
                      {0, 4},
                      {-1.8, 2.4},
                      {-2.7, 0},
                      {-1.8, -0.8},
                      {0, -1.6},
                      {2.7, -0.8},
                      {2.7, 0.8},
                      {0, 2.4},
                      {-1.8, 0.8},
                      {-0.9, 0},
                      {0, 0.8}},
                     0, 3.2f, Ease::Linear);
            SendLoop(e, 12,
                     {{6.3, -2.4},
                      {0.9, -1.6},
                      {-0.9, -0.8},
                      {-1.8, 1.6},
                      {-0.9, 4},
                      {1.8, 4},
                      {2.7, 1.6},
                      {1.8, 0},
                      {-0.9, 0},
                      {-1.8, 0.8}},
                     -1.8f, 3.2f, Ease::Linear);
            SendDive(e, 16, 3.2f).Map({-1, 1});
        },
};

// --- Full grids, from mirrored pairs of five

const FormationTable Type29{
    .groups = {40}, .park = kNearPark, .handOver = HandOver{7}, .flights = [](Entry& e) {
        // `SendStep` reads `TIME` while it builds a leg, so this has to come before the sends. At
        // 0 each curve lasts exactly its `k`, and the slot move starts where the curve ends.
        e.TIME = 0;
        // With their mirror images the four steps fill eight columns 0.7 apart, at 0.35, 1.05,
        // 1.75 and 2.45 on both sides. The sign of a listed x only says which half the original
        // flight takes.
        SendPairs(e, {{0, kRound, 4, 2.45f, kDown, 1.5f},
                      {1, kArch, 3, 1.75f, kDown, 1.5f},
                      {2, kBend, 2, -1.05f, kDown, 1.5f},
                      {3, {{2.47463, -3.01996}, {-0.80299, -1.74489}, {-2.13344, -0.17965}}, 1, -0.35f, kDown, 1.5f}});
    }};

const FormationTable Type33{
    .groups = {40}, .park = kNearPark, .handOver = HandOver{10}, .flights = [](Entry& e) {
        // The second step waits two seconds, and the later ones follow a second apart. Since the
        // curves take four seconds or more, several pairs are in the air together.
        SendPairs(
            e, {{0, {{0, -6}, {-2, 0}, {0, 4.02193}, {-2.03335, 3.78357}, {-2.32945, -0.34946}}, 4, 0.35f, kDown, 1.5f},
                {2, kRise, 4, -2.45f, kDown, 1.5f},
                {3, kFall, 4, 1.05f, kDown, 1.5f},
                {4, kWave, 4, 1.75f, kDown, 1.5f}});
    }};

const FormationTable Type34{
    .groups = {30}, .park = kNearPark, .handOver = HandOver{8}, .flights = [](Entry& e) {
        for (const float step : Steps(0, 1, 3)) {
            // The three passes give the columns 0.45, 1.35 and 2.25, starting at 0, 0.3 and 0.6
            // seconds.
            const float x = 0.45f + 0.9f * step;
            // The last point lies at the column's own x, below its lowest slot at -0.9, so the
            // slot move is a plain climb.
            const Points zigZag{{-6, 2},       {-2.25, 2},    {-2.25, -4.5}, {2.25, -4.5}, {2.25, -3.6},
                                {-2.25, -3.6}, {-2.25, -2.7}, {2.25, -2.7},  {2.25, -1.8}, {x, -1.8}};
            // `SendStep` builds a curve; changing the kind of its first leg gives straight lines
            // with sharp corners through the same points. This has to happen before `Mirror`, or
            // the copy would still fly the curve.
            SendStep(e, {0.3f * step, zigZag, 4, x, Steps(2.7f, -0.9f, 5), 1.5f}).legs.front().kind =
                Leg::Kind::Polyline;
            e.Mirror(e.Next(5));
        }
    }};

const FormationTable Type36{
    .groups = {40}, .park = kNearPark, .handOver = HandOver{8}, .flights = [](Entry& e) {
        // Takes the first ten units for the outer columns, which leaves thirty for the three pairs
        // that follow.
        SendDippingPair(e, kDown);
        SendPairs(e,
                  {{1, kHook, 3, 0.35f, kDown, 1}, {2, kClimb, 2, -1.05f, kDown, 1}, {3, kPlunge, 3, -1.75f, kUp, 1}});
    }};

const FormationTable Type37{
    .groups = {30},
    .park = kNearPark,
    .handOver = HandOver{.delay1 = 8, .notWithSpecialGuns = true},
    .flights =
        [](Entry& e) {
            // Rows 3.6, 2.7, 1.8, 0.9 and 0, as far apart as the columns at 0.45, 1.35 and 2.25.
            const Rows rows = Steps(3.6f, -0.9f, 5);
            SendCrossings(e, 1, {1.6, 3.1}, rows, rows, rows);
        },
};

const FormationTable Type38{
    .groups = {40}, .park = Vec2{0, 6}, .handOver = HandOver{9}, .flights = [](Entry& e) {
        // The first step spaces its units by 0.2 seconds instead of the default 0.1, so its fifth
        // unit starts at 0.9. The last step fills its column from the bottom up.
        SendPairs(
            e,
            {{0.1f,
              {{-4.76952, 2.34567},
               {-0.9116, 3.28936},
               {0.92635, 1.84895},
               {-1.07709, 0.52435},
               {0, -0.91603},
               {1.04211, -1.92596},
               {0, -2.88622},
               {-1.06053, -1.81007}},
              4,
              -2.45f,
              kDown,
              1.5f,
              0.2f},
             {1.1f,
              {{-5.02882, -1.97035}, {0.66145, 0.93851}, {-0.17362, 2.51984}, {-0.1573, 3.82567}, {0.74047, 4.87034}},
              2,
              1.75f,
              kDown,
              1},
             {2.1f,
              {{-4.35949, 0.80491}, {1.29813, -1.57556}, {-1.31638, 3.09122}, {1.32829, 4.38073}, {2.40563, 1.96448}},
              2,
              -1.05f,
              kDown,
              1},
             {3.1f,
              {{-4.35949, 0.80491}, {0.67778, 2.70162}, {-1.56125, 4.33192}, {-1.0062, 0.56066}, {1.01799, -1.28421}},
              3,
              0.35f,
              kUp,
              1}});
    }};

// --- Figures, from mirrored pairs of uneven size

const FormationTable Type43{
    .groups = {30},
    .park = kNearPark,
    .handOver = HandOver{.delay1 = 5, .notWithSpecialGuns = true},
    .flights =
        [](Entry& e) {
            // Four outer, six inner and five between make 15, and 30 with the mirror images. The
            // outer and inner pairs both start at 0.1, and the third pair a second later.
            SendCrossings(e, -1, {0.1, 1.1}, {2.8f, 2.1f, 0.7f, 0}, {4.2f, 3.5f, 2.1f, 1.4f, 0.7f, 0},
                          {3.5f, 2.8f, 2.1f, 0.7f, 0});
        },
};

const FormationTable Type45{
    .groups = {32}, .park = Vec2{0, 6}, .handOver = HandOver{9}, .flights = [](Entry& e) {
        // The rows left out of the lists draw the figure. The steps have 3, 4, 6 and 3 rows, and
        // twice their sum of 16 is the group of 32; a row added to one step has to be taken from
        // another or added to the group.
        SendPairs(e, {{0,
                       {{-4.76952, -2.34567},
                        {-0.9116, -3.28936},
                        {1.5, -1.84895},
                        {-1.07709, -0.52435},
                        {0, 0.91603},
                        {1.04211, 1.92596},
                        {0, 2.88622},
                        {-1.06053, 1.81007}},
                       4,
                       -2.45f,
                       {2.1f, 1.4f, -0.7f},
                       1.5f,
                       0.2f},
                      {1,
                       {{-5.02882, 1.97035}, {0.66146, 0.5}, {-1, -1.5}, {-1, -3.82567}, {0.74047, -4.87034}},
                       2,
                       1.75f,
                       {2.8f, 2.1f, 1.4f, 0},
                       1},
                      {2,
                       {{-4.35949, -0.80491},
                        {1.29813, 1.57556},
                        {-1.31638, -3.09122},
                        {1.32829, -4.38073},
                        {2.40563, -1.96448}},
                       2,
                       -1.05f,
                       Steps(2.8f, -0.7f, 6),
                       1},
                      {3,
                       {{-4.35949, -0.80491}, {2, -1.5}, {-1.56125, -4.33192}, {-1.0062, -0.56066}, {1.01799, 1.28421}},
                       3,
                       0.35f,
                       {0, 0.7f, 2.1f},
                       1}});
    }};

const FormationTable Type46{
    .groups = {30},
    .park = kFarPark,
    .handOver = HandOver{8},
    .flights =
        [](Entry& e) {
            // Sends flights 0 and 1 with units 0 to 5, so the first pair below becomes flights 2
            // and 3.
            SendDippingPair(e, {2.8f, 0.7f, -0.7f});
            SendPairs(e, {{1, kHook, 3, 0.35f, Steps(2.8f, -0.7f, 4), 1},
                          {2, kClimb, 2, -1.05f, {2.8f, 2.1f, 1.4f, 0.7f, -0.7f}, 1},
                          {3, kPlunge, 3, -1.75f, {0, 2.1f, 2.8f}, 1}});
            // Flight 2 holds units 6 to 9, and this moves unit 6 from the first slot to the last.
            // The list must name the same four units, or some would fly twice and others not at
            // all.
            e.flights[2].squad.places = {7, 8, 9, 6};
            e.flights[3].squad.places = {11, 12, 13, 10};
        },
};

const FormationTable Type47{
    .groups = {32},
    .park = kNearPark,
    .handOver = HandOver{10},
    .flights =
        [](Entry& e) {
            // Rows of 5, 2, 3 and 6 make 16, doubled to 32 by the mirror images.
            SendPairs(e, {{0,
                           {{0, -6}, {2.5, 4.02193}, {-2.03335, 3.78357}, {-2.32945, -0.34946}},
                           4,
                           0.35f,
                           {2.8f, 2.1f, 1.4f, 0.7f, -0.7f},
                           1.5f},
                          {2, kRise, 4, -2.45f, {1.4f, 0}, 1.5f},
                          {3, kFall, 4, 1.05f, {2.1f, 1.4f, 0}, 1.5f},
                          {4, kWave, 4, 1.75f, Steps(2.8f, -0.7f, 6), 1.5f}});
        },
};

const FormationTable Type48{
    .groups = {28}, .park = kFarPark, .handOver = HandOver{7}, .flights = [](Entry& e) {
        // Set before the sends for the same reason as in `Type29`: the legs take `TIME` when they
        // are built.
        e.TIME = 0;
        SendPairs(e, {{0.1f, kRound, 4, 2.45f, {2.1f, 1.4f}, 1.5f},
                      {1.1f, kArch, 3, 1.75f, {2.8f, 1.4f, 0.7f}, 1.5f},
                      {2.1f, kBend, 2, -1.05f, {3.5f, 1.4f, 0.7f, 0}, 1.5f},
                      {3.1f, {{4, -3.01996}, {-0.80299, -1.74489}, {-2.13344, -0.17965}}, 1, -0.35f, kDown, 1.5f}});
        // The first pair uses units 0 to 3, so flight 2 holds 4 to 6. Only this half is reordered;
        // its mirror keeps 7 to 9 in sequence.
        e.flights[2].squad.places = {6, 4, 5};
    }};

const FormationTable Type50{
    .groups = {32},
    .park = Vec2{0, 7},
    .handOver = HandOver{10},
    .flights =
        [](Entry& e) {
            SendPairs(e, {{0, LongSwoop(), 4, 2.1f, {2.1f, 0}, 1.5f},
                          {2, ShortSwoop(), 4, -1.4f, {2.8f, 2.1f, 0, -0.7f}, 1.5f},
                          {3, kFall, 4, 0.7f, Steps(2.8f, -0.7f, 7), 1.5f}});
            // Sent without a mirror image, because the column at x 0 would land on itself. Its six
            // units complete the 26 of the three pairs.
            SendStep(e, {4, kWave, 4, 0, {2.8f, 2.1f, 1.4f, 0, -0.7f, -1.4f}, 1.5f});
        },
};

}  // namespace hf::tables
