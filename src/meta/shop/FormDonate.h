#pragma once

#include <string_view>

#include "core/screens/FormBase.h"
#include "core/state/StoredKey.h"

namespace hf {

class Text;

// Asks for a donation, in three steps with a pack each, and says thank you. It is never opened as a screen: it shows
// for as long as one of its pop-ups does.
class FormDonate : public FormBase {
public:
    static constexpr int kFirstPack = 61;
    static constexpr StoredInt kVictoriesBetweenRequests{"StepDonate", 3};

    // By step.
    std::vector<Ref<Object>> popUpDonate;
    Ref<Object> BuyDonateSuccess;
    Ref<Text> SuccessDonate;

    // The sheet that thanks a player in the language of the device, given by its two-letter code.
    static std::string_view SheetFor(std::string_view language);

    // Shows the current step in place of the result screen.
    void ShowDonate();
    void PurchaseItem(int itemId);
    // The player declines, and gets a button on the home menu instead.
    void DonBuyDonate();
    // Told by the grant of a step's pack.
    void BuyDonateSuccessFromVekI_Inter();
    void CloseDonate();
    void CloseThanks();

private:
    void ShowStep(int step);
    void ShowWhileNeeded();
};

}  // namespace hf
