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

constexpr LayerMask kDeadlyMask =
    MaskOf(kEnemyLayer) | MaskOf(kEnemyCoreLayer) | MaskOf(kEnemyShotLayer) | MaskOf(kPatternShotLayer);
constexpr float kBeamRadius = 0.12f;
// What moves faster than this has been put somewhere else.
constexpr float kFastest = 30.f;

bool InSight(Vec2 point, float radius) {
    const Vec2 half = Screen::HalfField();
    return std::abs(point.x) < half.x + radius && std::abs(point.y) < half.y + radius;
}

// Points from one end to the other, close enough for circles of this radius to leave no way through.
std::vector<Vec2> Chain(Vec2 from, Vec2 to, float radius) {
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
    for (Collider* collider : Contacts::All(kDeadlyMask)) NoteShape(*collider, 0.f, view.dangers);
    for (Collider* collider : Contacts::All(MaskOf(kDropLayer))) {
        NoteShape(*collider, PrizeWorth(collider->object), view.prizes);
    }
    for (Collider* collider : Contacts::All(kShootableMask)) {
        const auto& unit = collider->object.Get<Done_DestroyByContact>();
        // A wounded enemy is finished first, and a missile is only in the way.
        const float worth = (unit.ISENEMY ? 1.f : 0.f) + 0.5f * (1.f - unit.currentHealth / unit.OriginalHealth);
        Note(*collider, {collider->WorldCentre()}, collider->WorldRadius(), worth, view.targets);
        if (unit.findSuccess && unit.Target && unit.line && unit.line->IsLive()) {
            const auto beam = Chain(unit.object.Position(), unit.Target->Position(), kBeamRadius);
            Note(*unit.line, beam, kBeamRadius, 0.f, view.dangers);
        }
    }
    views.push_back(std::move(view));
    if (views.size() > kDelaySteps + 1) views.pop_front();
}

View Sight::Recall() const {
    if (views.empty()) return {};
    View view = views.front();
    const float age = float(views.size() - 1) * Time::kStep;
    for (auto* blips : {&view.dangers, &view.targets, &view.prizes}) {
        for (Blip& blip : *blips) blip.position = blip.At(age);
    }
    return view;
}

void Sight::NoteShape(Collider& collider, float worth, std::vector<Blip>& into) {
    const Vec2 centre = collider.WorldCentre();
    if (!collider.IsBox()) return Note(collider, {centre}, collider.WorldRadius(), worth, into);

    const Vec2 half = glm::abs(collider.size * collider.object.WorldScale()) / 2.f;
    const float radius = std::min(half.x, half.y);
    const Vec2 reach = half.x > half.y ? collider.object.Right() * half.x : collider.object.Up() * half.y;
    const Vec2 end = reach - Normalized(reach) * radius * 0.6f;
    Note(collider, Chain(centre - end, centre + end, radius), radius * 1.15f, worth, into);
}

void Sight::Note(Component& thing, const std::vector<Vec2>& points, float radius, float worth,
                 std::vector<Blip>& into) {
    const auto last = lastTracks.find(&thing);
    const bool known = last != lastTracks.end() && last->second.size() == points.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 velocity = known ? (points[i] - last->second[i]) / Time::kStep : Vec2{};
        if (!InSight(points[i], radius)) continue;
        into.push_back({points[i], glm::length(velocity) < kFastest ? velocity : Vec2{}, radius, worth});
    }
    tracks[&thing] = points;
}

}  // namespace hf::playtest
