#pragma once

#include <vector>

#include "engine/contacts/Collider.h"

namespace hf {

// What a cast found. It tests false for a miss.
struct Hit {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0.f;

    explicit operator bool() const { return collider != nullptr; }
};

// Questions about the live colliders. They see moves of the same frame, and a cast hits a collider that it starts in.
// The pointers they return are good until the frame's end.
class Contacts {
public:
    // Lets the colliders of two layers report contacts with each other. No pair does by default.
    static void Let(int layerA, int layerB);

    // The nearest hit.
    static Hit LineCast(Vec2 from, Vec2 to, LayerMask layers);
    static Hit RayCast(Vec2 from, Vec2 direction, float distance, LayerMask layers);
    // Every hit, nearest first.
    static std::vector<Hit> LineCastAll(Vec2 from, Vec2 to, LayerMask layers);
    static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers);
    static std::vector<Collider*> OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask layers);
    static std::vector<Collider*> All(LayerMask layers);

private:
    friend class Engine;
    static void Step();
    static void ReportTriggers();
    static void Clear();
};

}  // namespace hf
