#pragma once

#include "engine/base/Math.h"

namespace hf {

// The portrait viewport, as the game sees it: never wider than 9:16.
namespace Screen {

inline constexpr float kHalfHeight = 5.f;  // World units.
inline constexpr float kCanvasWidth = 720.f;
inline constexpr float kCanvasUnitsPerWorldUnit = 128.f;

// In pixels; the window sets it.
inline Vec2 size{540.f, 960.f};

inline float Width() { return size.x; }
inline float Height() { return size.y; }
inline Vec2 CanvasSize() { return {kCanvasWidth, kCanvasWidth * size.y / size.x}; }
// Half the visible field, in world units.
inline Vec2 HalfField() { return {kHalfHeight * size.x / size.y, kHalfHeight}; }

// Between viewport pixels (origin bottom left, y up) and the world of a camera at rest, in which canvases lie.
inline Vec2 ToWorld(Vec2 pixel) { return (pixel / size * 2.f - 1.f) * HalfField(); }
inline Vec2 ToPixel(Vec2 world) { return (world / HalfField() + 1.f) * 0.5f * size; }

}  // namespace Screen
}  // namespace hf
