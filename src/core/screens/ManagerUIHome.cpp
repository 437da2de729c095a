/*
 * Raises the cold-start cover when the home scene starts, and has the menu select by itself if
 * `isGoToEndlessWhenWin` is set.
 */
#include "core/screens/ManagerUIHome.h"

#include "core/startup/DestroyLoading.h"
#include "meta/home/FormMenuHome.h"
#include "waves/DataEndlessLevel.h"

namespace hf {

void ManagerUIHome::OnStart() {
    if (panelDestroyLoading) panelDestroyLoading->object.SetActive(true);
    if (DataEndlessLevel::Current && DataEndlessLevel::Current->isGoToEndlessWhenWin) formMenuHome->AutoSelect();
}

}  // namespace hf
