/*
 * Loads the endless levels only when no DataEndlessLevel is current yet, so a repeated call adds
 * and reads nothing.
 */
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "waves/DataEndlessLevel.h"
#include "waves/levels/EndlessFile.h"

namespace hf {

void AddEndlessPool(Stage& stage) {
    if (DataEndlessLevel::Current) return;
    stage.root.AddChild("EndlessPool").Add<DataEndlessLevel>().infomationlevel =
        LoadEndlessLevels(DataEndlessLevel::info);
}

}  // namespace hf
