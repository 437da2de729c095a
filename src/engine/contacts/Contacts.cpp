/*
 * Keeps the live colliders in one list a layer, answers casts and overlap questions by walking
 * those lists, and runs the contact step. A step moves the free bodies, then the solid ones, and
 * looks for triggers last, so that overlaps are judged where things ended up. Hooks may switch
 * colliders off at any point, which is why a disabled one only blanks its entry, and why pairs are
 * gathered in full before the first is reported.
 */
#include "engine/contacts/Contacts.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/base/Errors.h"
#include "engine/contacts/Physics.h"
#include "engine/contacts/Shape.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

constexpr std::size_t kLayerCount = 32;

// Each layer's live colliders, by rising serial. A disabled one leaves a hole until the next step.
struct Entry {
    // Kept beside the pointer so that a hole still has its sort key, which the search in
    // `OnDisable` relies on.
    std::uint64_t serial;
    Collider* collider;
};
std::array<std::vector<Entry>, kLayerCount> layerLists;
std::array<LayerMask, kLayerCount> partners{};
std::uint64_t lastSerial = 0;

using SerialPair = std::pair<std::uint64_t, std::uint64_t>;
// The pairs that overlapped at the last trigger check. The collider of the lower layer comes
// first, or within one layer the lower serial, so two colliders make the same pair on each step.
std::vector<SerialPair> touching;  // Sorted.

template <class F>
void ForEachLayer(LayerMask layers, F visit) {
    // Each round clears the lowest set bit: 0b1010 visits layer 1, then layer 3.
    for (; layers != 0; layers &= layers - 1) visit(std::size_t(std::countr_zero(layers)));
}

template <class F>
void ForEachCollider(LayerMask layers, F visit) {
    ForEachLayer(layers, [&](std::size_t layer) {
        for (const Entry& entry : layerLists[layer]) {
            if (entry.collider) visit(*entry.collider);
        }
    });
}

// Most colliders are nowhere near a cast, so this test avoids square roots.
bool MayReach(const Collider& collider, const Rect& area) {
    const Transform& world = collider.object.World();
    // A deliberate overestimate, as a miss here is final: an unscaled 2 x 2 box gets a reach of 4,
    // though its corners are about 1.41 from its centre.
    const float extent = collider.IsBox() ? collider.size.x + collider.size.y : collider.radius;
    const float reach = (extent + std::abs(collider.offset.x) + std::abs(collider.offset.y)) *
                        std::max(std::abs(world.x.x) + std::abs(world.x.y), std::abs(world.y.x) + std::abs(world.y.y));
    return world.origin.x + reach >= area.min.x && world.origin.x - reach <= area.max.x &&
           world.origin.y + reach >= area.min.y && world.origin.y - reach <= area.max.y;
}

template <class F>
void ForEachHit(Vec2 from, Vec2 to, LayerMask layers, F visit) {
    const Rect area{glm::min(from, to), glm::max(from, to)};
    ForEachCollider(layers, [&](Collider& collider) {
        if (!MayReach(collider, area)) return;
        if (Hit hit{&collider}; Shape::Of(collider).Cast(from, to, hit)) visit(hit);
    });
}

std::vector<Collider*> Overlapping(const Shape& shape, LayerMask layers) {
    std::vector<Collider*> found;
    ForEachCollider(layers, [&](Collider& collider) {
        if (shape.Overlaps(Shape::Of(collider))) found.push_back(&collider);
    });
    return found;
}

struct Pair {
    Entry a, b;
};

// Every two colliders that overlap now and may trigger each other. The lists have no holes here.
std::vector<Pair> OverlappingPairs() {
    // Static so that the lists keep their memory between steps. Index i here must match index i in
    // `layerLists`, which is why holes have to be swept out first.
    static std::array<std::vector<Shape>, kLayerCount> shapes;
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        shapes[layer].clear();
        if (partners[layer] == 0) continue;
        for (const Entry& entry : layerLists[layer]) shapes[layer].push_back(Shape::Of(*entry.collider));
    }

    std::vector<Pair> pairs;
    const auto consider = [&](const Entry& a, const Entry& b) {
        // Two solid colliders are left to `MoveSolids`, which reports them as collisions.
        const bool bothSolid = a.collider->solid && b.collider->solid;
        if (!bothSolid && &a.collider->object != &b.collider->object) pairs.push_back({a, b});
    };
    for (std::size_t first = 0; first < kLayerCount; ++first) {
        // The shifts drop the layers below `first`, so that each pair of layers is visited once:
        // for layer 3, a mask of 0b1010 becomes 0b1000.
        ForEachLayer(partners[first] >> first << first, [&](std::size_t second) {
            for (std::size_t i = 0; i < shapes[first].size(); ++i) {
                for (std::size_t j = first == second ? i + 1 : 0; j < shapes[second].size(); ++j) {
                    if (shapes[first][i].Overlaps(shapes[second][j]))
                        consider(layerLists[first][i], layerLists[second][j]);
                }
            }
        });
    }
    return pairs;
}

}  // namespace

Vec2 Collider::WorldCentre() const { return object.World().Point(offset); }
float Collider::WorldRadius() const { return Shape::Of(*this).radius; }

// Serials only rise, so adding at the end keeps the list sorted. The first is 1, which leaves 0 to
// mean disabled. A layer outside 0 to 31 makes `at` throw.
void Collider::OnEnable() { layerLists.at(std::size_t(layer)).push_back({serial = ++lastSerial, this}); }

void Collider::OnDisable() {
    // The entry is blanked and not erased, since erasing would shift the others under a walk in
    // progress. The collider must still hold the serial from its `OnEnable`.
    std::ranges::lower_bound(layerLists.at(std::size_t(layer)), serial, {}, &Entry::serial)->collider = nullptr;
    serial = 0;
}

LayerMask Physics::PartnersOf(int layer) { return partners.at(std::size_t(layer)); }

void Physics::Report(void (Component::*hook)(Collider&), Collider& a, Collider& b) {
    const auto tell = [hook](Object& object, Collider& other) {
        // By index, since a hook may add a component.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            // Asked afresh before each call, because an earlier hook may have switched this
            // component off.
            if (component.IsLive()) Errors::Guard(&component, [&] { (component.*hook)(other); });
        }
    };
    tell(a.object, b);
    tell(b.object, a);
}

void Contacts::Let(int layerA, int layerB) {
    partners.at(std::size_t(layerA)) |= MaskOf(layerB);
    partners.at(std::size_t(layerB)) |= MaskOf(layerA);
}

Hit Contacts::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
    Hit nearest;
    ForEachHit(from, to, layers, [&](const Hit& hit) {
        // On a tie the first one found stays: the lower layer, then the lower serial.
        if (!nearest || hit.distance < nearest.distance) nearest = hit;
    });
    return nearest;
}

Hit Contacts::RayCast(Vec2 from, Vec2 direction, float distance, LayerMask layers) {
    constexpr float kFarBeyondTheField = 100.f;
    // The cap also gives an infinite distance a finite end; without it, a zero in the direction
    // times infinity would be NaN.
    return LineCast(from, from + Normalized(direction) * std::min(distance, kFarBeyondTheField), layers);
}

std::vector<Hit> Contacts::LineCastAll(Vec2 from, Vec2 to, LayerMask layers) {
    std::vector<Hit> hits;
    ForEachHit(from, to, layers, [&](const Hit& hit) { hits.push_back(hit); });
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::vector<Collider*> Contacts::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    return Overlapping({centre, radius}, layers);
}

std::vector<Collider*> Contacts::OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask layers) {
    // The second value is the circle around the box: a 6 x 8 box gets 5.
    return Overlapping({centre, glm::length(size) / 2.f, true, size / 2.f, degrees}, layers);
}

std::vector<Collider*> Contacts::All(LayerMask layers) {
    std::vector<Collider*> all;
    ForEachCollider(layers, [&](Collider& collider) { all.push_back(&collider); });
    return all;
}

void Contacts::Step() {
    // In a pause `touching` is left as it is, so contacts that last through it are not reported
    // again afterwards.
    if (Time::Delta() == 0.f) return;
    Physics::MoveFreeBodies(Time::Delta());
    // A copy, because the collision hooks called from `MoveSolids` may enable colliders and so
    // grow the lists.
    std::vector<Collider*> solids;
    ForEachCollider(kAllLayers, [&](Collider& collider) {
        if (collider.solid) solids.push_back(&collider);
    });
    Physics::MoveSolids(solids, Time::Delta());
    ReportTriggers();
}

void Contacts::ReportTriggers() {
    for (auto& list : layerLists) std::erase_if(list, [](const Entry& entry) { return !entry.collider; });

    const std::vector<SerialPair> before = std::exchange(touching, {});
    for (const auto& [a, b] : OverlappingPairs()) {
        // Each overlap is recorded, but only a new one is reported: a pair that overlaps in steps
        // 1 and 2, parts in 3 and meets again in 4 is reported in 1 and 4.
        const bool isNew = !std::ranges::binary_search(before, touching.emplace_back(a.serial, b.serial));
        // An earlier contact of this step may have switched either of them off.
        if (isNew && a.collider->serial == a.serial && b.collider->serial == b.serial) {
            Physics::Report(&Component::OnTrigger, *a.collider, *b.collider);
        }
    }
    // Pairs were found layer by layer, not by serial, and the next step's binary search needs them
    // sorted.
    std::ranges::sort(touching);
}

// Live colliders and layer partners stay, so whatever still overlaps counts as new on the next
// step.
void Contacts::Clear() {
    Physics::ClearSolids();
    touching.clear();
}

}  // namespace hf
