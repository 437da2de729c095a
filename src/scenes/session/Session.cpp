#include "engine/draw/Camera.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "session/Done_GameController.h"
#include "session/Layers.h"
#include "session/effects/CameraShake.h"

namespace hf {

void AddSession(Stage& stage) {
    LetLayersMeet();
    stage.controller = stage.root.AddChild("Session").Add<Done_GameController>();

    // Blasts shake the mount, and a boss's death the camera on it, so that neither undoes the other.
    Object& mount = stage.root.AddChild("CameraMount");
    auto& shake = mount.Add<CameraShake>();
    shake.smooth = true;
    shake.smoothAmount = 25.f;
    mount.AddChild("Camera").Add<Camera>();
    stage.controller->MainCamera = mount;
}

}  // namespace hf
