#include "meta/fighters/FormFighter.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormFighter(Stage& stage) { stage.home->formFighter = AddScreen<FormFighter>(stage); }

}  // namespace hf
