#include "meta/shop/FormRemoveAdsPopUpBig.h"

#include <fmt/format.h>

#include "core/texts/LocalizationManager.h"
#include "core/util/ActionHelper.h"
#include "engine/ui/Text.h"
#include "services/Vek_Interface.h"
#include "services/packs/Pack.h"

namespace hf {

void FormRemoveAdsPopUpBig::IntroduceRemoveAds() {
    SetStateWinLose(false);
    ActionHelper::DestroyMrec();
    Open();
    InfoAds2->text = fmt::format(
        "<color=white>{}</color><color=yellow> {}</color>\n<color=white>{}</color><color=yellow>{} {}</color>",
        Tr("RemoveAds"), Tr("Forever"), Tr("BonusAds"), Pack::Find(kPack)->items.front().amount, Tr("CoinBtn"));
}

// The grant destroys this screen, but its memory lasts to the end of the frame.
void FormRemoveAdsPopUpBig::PurchaseItem(int itemId) {
    Vek_Interface::Current->PurchaseItem(itemId);
    Close();
}

void FormRemoveAdsPopUpBig::Close() {
    FormBase::Close();
    SetStateWinLose(true);
}

}  // namespace hf
