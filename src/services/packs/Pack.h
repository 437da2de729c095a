#pragma once

#include <string>
#include <vector>

#include "services/Gifts.h"

namespace hf {

class Data;

// A row of `data/services/packs.json`, which explains the fields.
struct Pack {
    enum class Popup { Stays, Timed, Closed };

    std::string product, name, price;
    std::vector<Gift> items;
    bool bonus = false;
    std::vector<std::string> marks;
    bool reveal = true;
    std::string action;
    int skin = -1;
    bool endsAdsEarly = false;
    Popup popup = Popup::Stays;

    // By pack id.
    static const std::vector<Pack>& All();
    // Null for an unknown id.
    static const Pack* Find(int id);

    std::string PriceLabel() const { return "$" + price; }
    // The items as they would be granted now, with the sale percentage and the VIP bonuses.
    std::vector<Gift> Contents(float sale) const;
};

// Grants the pack's contents, tells the screens that it concerns, and reveals it.
void GrantPack(const Pack& pack, float sale);
// Whether `GrantPack` knows an action of this name.
bool IsPackAction(const std::string& name);

}  // namespace hf
