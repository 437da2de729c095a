#include "meta/calendar/FormDailyGift.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormDailyGift(Stage& stage) { stage.home->formDailyGift = AddScreen<FormDailyGift>(stage); }

}  // namespace hf
