#include "meta/cards/FormBuyMoreCardTransformer.h"
#include "meta/cards/FormCardTransform.h"
#include "meta/cards/FormTranformer.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormTranformer(Stage& stage) { stage.home->formTransformer = AddScreen<FormTranformer>(stage); }

void AddFormCardTransform(Stage& stage) { stage.home->formCardTransform = AddScreen<FormCardTransform>(stage); }

void AddFormBuyMoreCardTransformer(Stage& stage) {
    stage.home->formBuyMoreCardTransformer = AddScreen<FormBuyMoreCardTransformer>(stage);
}

}  // namespace hf
