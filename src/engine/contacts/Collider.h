#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

// A circle or a box that scales and turns with its object: `object.Add<Collider>(layer, radius)`.
// Contacts are reported to every component of the two objects, for the layer pairs given to `Contacts::Let`.
class Collider : public Component {
public:
    Collider(int layer, float radius) : radius(radius), layer(layer) {}
    Collider(int layer, Vec2 boxSize) : size(boxSize), isBox(true), layer(layer) {}

    float radius = 0.f;
    Vec2 size{};
    Vec2 offset{};
    // Two solid colliders bounce off each other instead of triggering. One without a `Body` is a wall.
    bool solid = false;

    bool IsBox() const { return isBox; }
    int Layer() const { return layer; }
    Vec2 WorldCentre() const;
    // The radius of the circle, or of the circle around the box.
    float WorldRadius() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;
    bool isBox = false;
    int layer;
    std::uint64_t serial = 0;  // New at each enable, so that a reused object touches anew.
};

}  // namespace hf
