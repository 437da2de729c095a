#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/Done_GameController.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddSession(Stage& stage) { stage.controller = stage.root.AddChild("Session").Add<Done_GameController>(); }

void AddDrops(Stage&) {}

}  // namespace hf
