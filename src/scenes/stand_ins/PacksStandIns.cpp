#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/packs/FormSaleFighter.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddManagePackCountDownTime(Stage& stage) {
    stage.shared->managePackCountDownTime =
        stage.root.AddChild("ManagePackCountDownTime").Add<ManagePackCountDownTime>();
}

void AddFormSaleFighter(Stage& stage) { stage.home->formSaleFighter = AddScreen<FormSaleFighter>(stage); }

void AddFormEarnGiftEachDay(Stage& stage) { stage.home->formEarnGiftEachDay = AddScreen<FormEarnGiftEachDay>(stage); }

}  // namespace hf
