#include "Tracker.h"

#include <algorithm>

namespace hf::seeing {
namespace {

// Faster than this, in world units a second, nothing flies: the nearest thing of the look before is another.
constexpr float kFastest = 16.f;
// A track unseen for longer has gone.
constexpr double kForgetAfter = 0.12;
// The fighter's own shots leave its nose and fly up at least this fast.
constexpr float kShotClimb = 4.f;
// An enemy faster than this is on its way somewhere, and others tend to follow; its path is remembered this long.
constexpr float kLaneSpeed = 1.5f;
constexpr double kLaneMemory = 1.0, kLaneEvery = 0.15;
// The fighter's body, around its centre: what the eyes see there is the fighter, its flames and its guns.
constexpr Vec2 kShipHalf{0.45f, 0.5f};
// A track seen this often is a thing, not a flicker; a new one this close to where it vanished is the same thing.
constexpr int kSteadyLooks = 30;
constexpr float kSamePlace = 0.6f;
// The kill radius of a shot, as a share of its halo's thickness.
constexpr float kShotCore = 0.3f;

bool OverlapsShip(const Sighting& sighting, Vec2 ship) {
    const Rect body{ship - kShipHalf, ship + kShipHalf};
    return sighting.box.Overlaps(body) && body.Contains(sighting.centre);
}

// Circles along a thing's long axis, close enough that nothing slips between them.
void Chain(const Sighting& sighting, float radius, playtest::Blip kind, std::vector<playtest::Blip>& into) {
    const float reach = std::max(0.f, sighting.length / 2.f - radius);
    const int links = std::max(1, int(std::ceil(2.f * reach / (radius + 0.1f))));
    for (int i = 0; i <= links; ++i) {
        kind.position = sighting.centre + sighting.axis * (reach * (2.f * float(i) / float(links) - 1.f));
        into.push_back(kind);
    }
}

}  // namespace

void Tracker::Update(const Sight& sight, double seconds, Vec2 shipNow) {
    if (tracks.empty() && lastChange == 0.0) lastChange = seconds;
    const float elapsed = float(seconds - now);
    now = seconds;
    ship = shipNow;
    std::vector<Track> found;
    std::vector<bool> taken(tracks.size(), false);
    for (const Sighting& sighting : sight.things) {
        Track track{.sighting = sighting, .seenAt = seconds};
        int best = -1;
        float bestGap = kFastest * std::max(elapsed, 0.02f) + 0.2f;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (taken[i] || tracks[i].sighting.kind != sighting.kind) continue;
            const Vec2 expected = tracks[i].sighting.centre + tracks[i].velocity * float(seconds - tracks[i].seenAt);
            const float gap = glm::distance(expected, sighting.centre);
            if (gap < bestGap) bestGap = gap, best = int(i);
        }
        if (best >= 0) {
            const Track& before = tracks[std::size_t(best)];
            taken[std::size_t(best)] = true;
            const float dt = float(seconds - before.seenAt);
            const Vec2 velocity = dt > 0.f ? (sighting.centre - before.sighting.centre) / dt : before.velocity;
            track.velocity = before.looks > 1 ? Lerp(before.velocity, velocity, 0.5f) : velocity;
            const float turn = AngleBetween(AngleOf(before.velocity), AngleOf(track.velocity)) / std::max(dt, 0.01f);
            track.turn = std::abs(turn) < 400.f ? Lerp(before.turn, turn, 0.4f) : before.turn;
            track.looks = before.looks + 1;
            track.friendly =
                before.friendly || (sighting.kind == Sighting::Kind::Body && track.velocity.y > kShotClimb);
        } else if (sighting.kind == Sighting::Kind::Body) {
            // New above the fighter's nose: most likely a shot that it has just fired.
            const Vec2 offset = sighting.centre - ship;
            track.friendly = std::abs(offset.x) < 1.f && offset.y > 0.f && offset.y < 2.5f;
        }
        found.push_back(track);
    }
    // An enemy that has been in sight for a while and vanishes has most likely been shot down, unless the eyes have
    // only lost it: a flapping hen may change its shape enough to be taken for a new one, in the same place.
    const std::size_t firstNew = found.size();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& lost = tracks[i];
        if (taken[i] || seconds - lost.seenAt < kForgetAfter) {
            if (!taken[i]) found.push_back(lost);
            continue;
        }
        if (lost.friendly || lost.sighting.kind != Sighting::Kind::Body || lost.looks < kSteadyLooks) continue;
        const bool replaced =
            std::ranges::any_of(found.begin(), found.begin() + std::ptrdiff_t(firstNew), [&](const Track& track) {
                return track.looks == 1 && glm::distance(track.sighting.centre, lost.sighting.centre) < kSamePlace;
            });
        if (!replaced) lastChange = seconds;
    }
    tracks = std::move(found);

    if (lanes.empty() || seconds - lanes.back().first > kLaneEvery) {
        for (const Track& track : tracks) {
            if (track.sighting.kind == Sighting::Kind::Body && !track.friendly &&
                glm::length(track.velocity) > kLaneSpeed && !OverlapsShip(track.sighting, ship)) {
                lanes.emplace_back(seconds, track.sighting.centre);
            }
        }
    }
    while (!lanes.empty() && seconds - lanes.front().first > kLaneMemory) lanes.pop_front();
}

playtest::View Tracker::Now() const {
    playtest::View view;
    for (const Track& track : tracks) {
        const Sighting& seen = track.sighting;
        if (track.friendly || OverlapsShip(seen, ship)) continue;
        const float late = float(now - track.seenAt);
        Sighting moved = seen;
        moved.centre += track.velocity * late;
        const playtest::Blip kind{
            .velocity = track.velocity, .swerves = seen.kind == Sighting::Kind::Body, .turn = track.turn};
        if (seen.kind == Sighting::Kind::Shot) {
            Chain(moved, std::max(0.1f, seen.thickness * kShotCore), kind, view.dangers);
            continue;
        }
        // Pictures are a little larger than what kills.
        Chain(moved, std::max(0.15f, seen.thickness * 0.4f), kind, view.dangers);
        if (seen.centre.y > ship.y + 1.f) {
            view.targets.push_back(
                {.position = moved.centre, .velocity = track.velocity, .radius = seen.thickness / 2.f, .worth = 1.f});
        }
    }
    for (const auto& [when, where] : lanes) view.lanes.push_back(where);
    return view;
}

const Sighting* Tracker::ShipNear(Vec2 where, float reach) const {
    const Sighting* best = nullptr;
    float bestSize = 0.f;
    for (const Track& track : tracks) {
        const Sighting& seen = track.sighting;
        if (seen.kind != Sighting::Kind::Body || track.seenAt < now || glm::distance(seen.centre, where) > reach) {
            continue;
        }
        const float size = seen.box.Size().x * seen.box.Size().y;
        if (size > bestSize && seen.box.Size().x > 0.5f) bestSize = size, best = &seen;
    }
    return best;
}

}  // namespace hf::seeing
