/*
 * Turns the colliders and lines in play into circles with a position, a velocity and a turn, and
 * keeps a short history of them. Watch takes one view a step, breaking boxes and beams into chains
 * of circles, and Note compares each circle with the one at the same index a step earlier to learn
 * its motion. Recall picks a late view, carries it forward along its curves and adds marks from
 * older ones. Velocities divide by the length of one step, so a skipped or doubled Watch would
 * falsify them.
 */
#include "Sight.h"

#include <algorithm>

#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Data.h"
#include "engine/base/Screen.h"
#include "engine/contacts/Contacts.h"
#include "engine/draw/Line.h"
#include "session/Done_GameController.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf::playtest {
namespace {

constexpr LayerMask kUnitMask = MaskOf(kEnemyLayer) | MaskOf(kEnemyCoreLayer);
constexpr LayerMask kShotMask = MaskOf(kEnemyShotLayer) | MaskOf(kPatternShotLayer);
constexpr float kBeamRadius = 0.12f;
// Without it, stepping off a warning line would look no better than staying on it.
constexpr float kWarningGrace = 0.15f;
// What moves or turns faster than this has been put somewhere else, or has rounded a corner.
constexpr float kFastest = 30.f, kSharpestTurn = 400.f;
// An enemy faster than this is on its way somewhere.
constexpr float kLaneSpeed = 1.5f;
constexpr int kStepsPerLaneMark = 10;

bool InSight(const Blip& blip) {
    // Pictures are larger than what kills.
    const Vec2 edge = Screen::HalfField() + blip.radius + 0.2f;
    return std::abs(blip.position.x) < edge.x && std::abs(blip.position.y) < edge.y;
}

// A jump too fast to be flight leaves velocity and turn as the blip's kind had them, so for this
// step the thing counts as standing still.
void ReadMotion(Blip& blip, const Blip& stepBefore) {
    const Vec2 velocity = (blip.position - stepBefore.position) / Time::kStep;
    if (glm::length(velocity) > kFastest) return;
    blip.velocity = velocity;
    const float turn = AngleBetween(AngleOf(stepBefore.velocity), AngleOf(velocity)) / Time::kStep;
    // Taking two fifths of each new reading softens a jerky step: from no turn, a steady 100
    // degrees a second reads as 40, then 64.
    if (std::abs(turn) < kSharpestTurn) blip.turn = Lerp(stepBefore.turn, turn, 0.4f);
}

// Points from one end to the other, close enough for circles of this radius to leave no way through.
std::vector<Vec2> Chain(Vec2 from, Vec2 to, float radius) {
    // A distance of 2 with radius 0.12 gives 8 links, so 9 points 0.25 apart. At least one link
    // keeps the division below defined.
    const int links = std::max(1, int(std::ceil(glm::distance(from, to) / (radius + 0.15f))));
    std::vector<Vec2> points;
    for (int i = 0; i <= links; ++i) points.push_back(Lerp(from, to, float(i) / float(links)));
    return points;
}

float Strength(int fighter) {
    static const Data scale = Data::Load("fighters/damage_scale.json");
    return scale[fighter]["powerMode"].Float() * float(ClassPlayerPreft::GetPower(fighter));
}

// In world units of detour. A fighter that is weaker than the one in hand is worth nothing.
float PrizeWorth(const Object& drop) {
    if (drop.tag == Tag::kCoinItem) return 1.2f;
    if (drop.tag == Tag::kPower || drop.tag == Tag::kBulletLevel) return 9.f;
    const auto fighter = int(std::ranges::find(Tag::kPresents, drop.tag) - Tag::kPresents.begin());
    if (fighter >= kFighterCount) return 0.f;
    return Strength(fighter) >= Strength(Done_GameController::Current->typeFighter) ? 7.f : 0.f;
}

}  // namespace

void Sight::Watch() {
    lastTracks = std::exchange(tracks, {});
    View view;
    for (Collider* collider : Contacts::All(kUnitMask)) NoteShape(*collider, {.swerves = true}, view.dangers);
    for (Collider* collider : Contacts::All(kShotMask)) NoteShape(*collider, {}, view.dangers);
    for (Collider* collider : Contacts::All(MaskOf(kDropLayer))) {
        NoteShape(*collider, {.worth = PrizeWorth(collider->object)}, view.prizes);
    }
    for (Collider* collider : Contacts::All(kShootableMask)) {
        auto& unit = collider->object.Get<Done_DestroyByContact>();
        // A wounded enemy is finished first, and a missile is only in the way.
        const float worth = (unit.ISENEMY ? 1.f : 0.f) + 0.5f * (1.f - unit.currentHealth / unit.OriginalHealth);
        // The key is the unit and not its collider, because Note appends to a key's track: a
        // collider already noted as a danger would get an extra circle, and the counts would no
        // longer match.
        Note(unit, {collider->WorldCentre()}, {.radius = collider->WorldRadius(), .worth = worth}, view.targets);
        if (unit.methorBoss) NoteLasers(unit.object, view.dangers);
        if (unit.findSuccess && unit.Target && unit.line && unit.line->IsLive()) {
            const auto beam = Chain(unit.object.Position(), unit.Target->Position(), kBeamRadius);
            Note(*unit.line, beam, {.radius = kBeamRadius}, view.dangers);
        }
    }
    views.push_front(std::move(view));
    if (views.size() > kDelaySteps + kMemorySteps) views.pop_back();
}

View Sight::Recall() const {
    if (views.empty()) return {};
    // Early on the history is shorter than the delay: with 5 views, the one 4 steps old is carried
    // forward by 4 steps.
    const std::size_t delay = std::min<std::size_t>(kDelaySteps, views.size() - 1);
    View view = views[delay];
    for (auto* blips : {&view.dangers, &view.targets, &view.prizes}) {
        for (Blip& blip : *blips) blip = blip.After(float(delay) * Time::kStep);
    }
    // A full history of 72 views is read at 12, 22, 32, 42, 52 and 62 steps back. These positions
    // are not carried forward, since they mark a path and not a present danger.
    for (std::size_t past = delay; past < views.size(); past += kStepsPerLaneMark) {
        for (const Blip& danger : views[past].dangers) {
            if (danger.swerves && glm::length(danger.velocity) > kLaneSpeed) view.lanes.push_back(danger.position);
        }
    }
    return view;
}

void Sight::NoteLasers(const Object& boss, std::vector<Blip>& into) {
    for (Line* line : boss.FindAllInChildren<Line>()) {
        if (line->object.name != "Beam" || !line->IsLive() || line->points.size() < 2) continue;
        // One that is still growing is expected to cross the field.
        const Vec2 from = line->points[0], to = from + Normalized(line->points[1] - from) * 2.f * Screen::kHalfHeight;
        const float grace = line->picture == Picture("boss_beams/warning") ? kWarningGrace : 0.f;
        // The length does not follow the line's own growth, so the number of circles holds, and
        // each circle of a swinging beam finds its earlier place.
        Note(*line, Chain(from, to, kBeamRadius), {.radius = kBeamRadius, .grace = grace}, into);
    }
}

void Sight::NoteShape(Collider& collider, Blip kind, std::vector<Blip>& into) {
    const Vec2 centre = collider.WorldCentre();
    kind.radius = collider.WorldRadius();
    if (!collider.IsBox()) return Note(collider, {centre}, kind, into);

    const Vec2 half = glm::abs(collider.size * collider.object.WorldScale()) / 2.f;
    const float thickness = std::min(half.x, half.y);
    const Vec2 reach = half.x > half.y ? collider.object.Right() * half.x : collider.object.Up() * half.y;
    // For a half size of 1 by 0.2 the outer centres lie at 0.88 and the radius is 0.23, so the
    // chain ends at 1.11, a little past the box.
    const Vec2 end = reach - Normalized(reach) * thickness * 0.6f;
    kind.radius = thickness * 1.15f;
    Note(collider, Chain(centre - end, centre + end, thickness), kind, into);
}

void Sight::Note(Component& thing, const std::vector<Vec2>& points, const Blip& kind, std::vector<Blip>& into) {
    // A new thing gets an empty track here, fails the size check and starts without motion. So
    // does a chain whose number of circles has changed, as its indices would pair the wrong
    // points.
    const std::vector<Blip>& before = lastTracks[&thing];
    std::vector<Blip>& now = tracks[&thing];
    for (std::size_t i = 0; i < points.size(); ++i) {
        Blip& blip = now.emplace_back(kind);
        blip.position = points[i];
        if (before.size() == points.size()) ReadMotion(blip, before[i]);
        // Tracks also keep what is out of sight, so a thing can have its motion ready in the step
        // when it enters.
        if (InSight(blip)) into.push_back(blip);
    }
}

}  // namespace hf::playtest
