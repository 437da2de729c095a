#include "devtools/FormHack.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddDeveloperTools(Stage& stage) {
    if (stage.home) stage.home->formHack = AddScreen<FormHack>(stage);
}

}  // namespace hf
