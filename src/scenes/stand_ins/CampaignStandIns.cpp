#include "meta/campaign/ChosenLvByRayCast.h"
#include "meta/campaign/DontOpen.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/campaign/FormChosenLevel.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormCampaign(Stage& stage) {
    stage.home->formCampaign = AddScreen<FormCampaign>(stage);
    stage.home->formCampaign->darkChoiceLevel = stage.home->formCampaign->object.AddChild("darkChoiceLevel");
    stage.home->formChosenLevel = AddScreen<FormChosenLevel>(stage);
    stage.home->chosenLvByRayCast = AddScreen<ChosenLvByRayCast>(stage);
    stage.home->dontOpen = AddScreen<DontOpen>(stage);
}

}  // namespace hf
