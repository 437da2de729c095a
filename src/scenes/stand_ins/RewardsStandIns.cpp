/*
 * Adds the reward, purchase and lock screens through AddScreen and stores each on the stage. The
 * first four go to stage.shared and the last two to stage.home.
 */
#include "meta/rewards/FormBuyCoinOrFree.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/rewards/FormBuySuccess.h"
#include "meta/rewards/FormEarnGift.h"
#include "meta/rewards/FormLock.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormTitleCoinAndGem(Stage& stage) { stage.shared->formTitleCoinAndGem = AddScreen<FormTitleCoinAndGem>(stage); }

void AddFormEarnGift(Stage& stage) { stage.shared->formEarnGift = AddScreen<FormEarnGift>(stage); }

void AddFormBuySuccess(Stage& stage) { stage.shared->formBuySuccess = AddScreen<FormBuySuccess>(stage); }

void AddFormBuyGemOrNo(Stage& stage) { stage.shared->formBuyGemOrNo = AddScreen<FormBuyGemOrNo>(stage); }

// This and the lock screen write through stage.home unchecked, so they are for stages that have a
// home part.
void AddFormBuyCoinOrFree(Stage& stage) { stage.home->formBuyCoinOrFree = AddScreen<FormBuyCoinOrFree>(stage); }

void AddFormLock(Stage& stage) { stage.home->formLock = AddScreen<FormLock>(stage); }

}  // namespace hf
