#include "meta/skins/ControlSkin.h"
#include "meta/skins/FormSkin.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormSkin(Stage& stage) {
    stage.home->formSkin = AddScreen<FormSkin>(stage);
    stage.home->controlSkin = AddScreen<ControlSkin>(stage);
}

}  // namespace hf
