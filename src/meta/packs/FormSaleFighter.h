#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// The pop-up of the daily fighter sale. It also keeps the sale's entry on the home menu.
class FormSaleFighter : public FormBase {
public:
    // A panel for each of `FighterSale::kSlots`.
    std::vector<Ref<Object>> ImageFighterSale;
    Ref<Text> TimeLeftSale2;
    // False: closing also hides the 30-day pack's screen, which may lie below.
    bool isShowFormEachDay = false;

    void Open() override;
    void Close() override;

    // Starts today's sale if it is due, and offers it.
    void SaleFighter();
    // Offers what is on sale on a day of the cycle. The pop-up opens by itself twice a day.
    void ShowTypeOfFighter(int num);
    // After a purchase: goes on to the fighter's skin, or ends the sale.
    void CloseSale();

    void PurchaseItem(int itemId);
    // Test flights, with and without the skin.
    void TestFighterHasSkin(int b);
    void TestFighterSaleNoSkin(int a);

private:
    void Withdraw();
};

}  // namespace hf
