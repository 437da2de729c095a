#include "meta/shop/FormDonate.h"
#include "meta/shop/FormFree.h"
#include "meta/shop/FormOffer.h"
#include "meta/shop/FormRemoveAdsPopUpBig.h"
#include "meta/shop/FormShopCoin.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormShopCoin(Stage& stage) { stage.shared->formShopCoin = AddScreen<FormShopCoin>(stage); }

void AddFormOffer(Stage& stage) { stage.shared->formOffer = AddScreen<FormOffer>(stage); }

void AddFormDonate(Stage& stage) { stage.shared->formDonate = AddScreen<FormDonate>(stage); }

void AddFormRemoveAdsPopUpBig(Stage& stage) {
    stage.shared->formRemoveAdsPopUpBig = AddScreen<FormRemoveAdsPopUpBig>(stage);
}

void AddFormFree(Stage& stage) { stage.home->formFree = AddScreen<FormFree>(stage); }

}  // namespace hf
