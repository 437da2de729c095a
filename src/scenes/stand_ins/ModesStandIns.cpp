/*
 * Adds the screens for the boss, endless and daily challenge modes and stores each in stage.home.
 * The functions don't depend on each other and can run in any order, but all of them need
 * stage.home to be set.
 */
#include "meta/modes/FormBoss.h"
#include "meta/modes/FormChosenFighterDailyChallenger.h"
#include "meta/modes/FormDailyChallenger.h"
#include "meta/modes/FormEndless.h"
#include "meta/modes/FormNotificationForDailyChallenger.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormBoss(Stage& stage) { stage.home->formBoss = AddScreen<FormBoss>(stage); }

void AddFormEndless(Stage& stage) { stage.home->formEndless = AddScreen<FormEndless>(stage); }

void AddFormDailyChallenger(Stage& stage) { stage.home->formDailyChallenger = AddScreen<FormDailyChallenger>(stage); }

// Calling it again would add a second screen and point the field at the new one.
void AddFormChosenFighterDailyChallenger(Stage& stage) {
    stage.home->formChosenFighterDailyChallenger = AddScreen<FormChosenFighterDailyChallenger>(stage);
}

void AddFormNotificationForDailyChallenger(Stage& stage) {
    stage.home->formNotificationForDailyChallenger = AddScreen<FormNotificationForDailyChallenger>(stage);
}

}  // namespace hf
