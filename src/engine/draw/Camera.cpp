/*
 * Keeps the enabled cameras in order of enabling, so when the newest is disabled the one before it
 * takes over; a screen point is turned by the camera's rotation before its position is added.
 */
#include "engine/draw/Camera.h"

#include <vector>

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

std::vector<Camera*> liveCameras;

}  // namespace

Camera* Camera::Main() { return liveCameras.empty() ? nullptr : liveCameras.back(); }

Vec2 Camera::ToWorld(Vec2 pixel) {
    const Vec2 point = Screen::ToWorld(pixel);
    const Camera* camera = Main();
    return camera ? camera->object.Position() + Rotated(point, camera->object.Rotation()) : point;
}

void Camera::OnEnable() { liveCameras.push_back(this); }

void Camera::OnDisable() { std::erase(liveCameras, this); }

}  // namespace hf
