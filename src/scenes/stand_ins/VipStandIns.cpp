#include "meta/vip/Control_VipSystem.h"
#include "meta/vip/FormEarnGiftSubEachDay.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormVipMenu(Stage& stage) { stage.home->control_Vipsystem = AddScreen<Control_VipSystem>(stage); }

void AddFormEarnGiftSubEachDay(Stage& stage) {
    stage.home->earnGiftSubEachDay = AddScreen<FormEarnGiftSubEachDay>(stage);
}

}  // namespace hf
