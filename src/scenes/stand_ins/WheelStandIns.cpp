#include "meta/wheel/FormLuckyWheel.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormLuckyWheel(Stage& stage) { stage.home->formLuckyWheel = AddScreen<FormLuckyWheel>(stage); }

}  // namespace hf
