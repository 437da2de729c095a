#include "meta/boxes/FormLuckyBox.h"
#include "meta/boxes/FormOpenBoxOrCard.h"
#include "meta/boxes/OpenLuckyBox.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormLuckyBox(Stage& stage) {
    auto& form = AddScreen<FormLuckyBox>(stage);
    stage.home->formLuckyBox = form;
    for (auto& box : form.LuckyBox) box = form.object.Add<OpenLuckyBox>();
}

void AddFormOpenBoxOrCard(Stage& stage) { stage.home->formOpenBoxOrCard = AddScreen<FormOpenBoxOrCard>(stage); }

}  // namespace hf
