#include "meta/quests/FormAchievement.h"
#include "meta/quests/FormDailyTask.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormDailyTask(Stage& stage) { stage.home->formDailyTask = AddScreen<FormDailyTask>(stage); }

void AddFormAchievement(Stage& stage) { stage.home->formAchievement = AddScreen<FormAchievement>(stage); }

}  // namespace hf
