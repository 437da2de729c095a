/*
 * Adds an amount to a counter chosen by name at run time and, for the two currencies, also books
 * it by its sign under gains or spending.
 */
#include "core/state/Earn_gift.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/state/ClassPlayerPreft.h"
#include "meta/rewards/FormTitleCoinAndGem.h"

namespace hf::Earn_gift {

void Earn(std::string_view name, int count) {
    using namespace ClassPlayerPreft;
    // Paying 30 gold out of 100 passes -30: the balance becomes 70, and GoldSpend falls by 30.
    StoredInt(name).Add(count);
    if (name == "gold") {
        (count > 0 ? GoldCollect : GoldSpend).Add(count);
        Up();
    } else if (name == "gem") {
        (count > 0 ? GemCollect : GemSpend).Add(count);
        Up();
    }
}

void EarnFloat(std::string_view name, float count) { StoredFloat(name).Add(count); }

void Up() {
    if (const auto bar = CurrencyBar()) bar->UpdateGold();
}

}  // namespace hf::Earn_gift
