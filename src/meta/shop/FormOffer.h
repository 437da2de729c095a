#pragma once

#include <array>

#include "core/screens/FormBase.h"

namespace hf {

// The three offers that follow defeats: one of them alone, or all that are open behind tabs.
class FormOffer : public FormBase {
public:
    struct Tab {
        Ref<Object> button;
        // The button's look while it is chosen, and its cover while another is.
        Ref<Object> selected, cover;
        Ref<Object> panel;
    };

    std::array<Tab, 3> tabs;
    // The strip of the tab buttons, and the egg that hops onto the chosen one.
    Ref<Object> tab, animEgg;

    // Shows every open offer, with the first selected.
    void OpenEachOffer();
    void ShowEachOffer(int a);
    // Shows one offer, but only over the home menu or in place of the defeat screen.
    void Show1(int k);
    // Hides the screen, and gives the home menu its button while any offer is open.
    void UpdateShowBigOfferBtn();
    void PurchaseItem(int noItem);
    // Hides the screen. The defeat screen comes back.
    void CloseAll();

private:
    Routine Select(int a);

    RoutineHandle selecting;
};

}  // namespace hf
