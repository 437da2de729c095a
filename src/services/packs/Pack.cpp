/*
 * Reads the table of packs once, checking each row, and answers lookups by id. `Contents` works
 * out the amounts that a purchase grants at the moment it is called.
 */
#include "services/packs/Pack.h"

#include "engine/base/Data.h"
#include "meta/vip/VipStatic.h"

namespace hf {
namespace {

// `Stays` has no word here: it is what a row without `popup` keeps.
Pack::Popup ReadPopup(const Data& data) {
    if (data.String() == "timed") return Pack::Popup::Timed;
    if (data.String() == "closed") return Pack::Popup::Closed;
    data.Fail("must be timed or closed");
}

Pack ReadPack(const Data& row) {
    row.AllowOnly({"id", "product", "name", "price", "items", "bonus", "marks", "reveal", "action", "skin",
                   "endsAdsEarly", "popup"});
    Pack pack;
    row.Require("product", pack.product);
    row.Require("name", pack.name);
    row.Require("price", pack.price);
    if (row.Has("items")) {
        for (const Data& item : row["items"].Items()) pack.items.push_back({item[0].String(), item[1].Int()});
    }
    row.Optional("bonus", pack.bonus);
    row.Optional("marks", pack.marks);
    row.Optional("reveal", pack.reveal);
    row.Optional("action", pack.action);
    // Checked while reading, so that a misspelt name shows up at once and not as a throw in
    // `GrantPack` after the gifts are given.
    if (row.Has("action") && !IsPackAction(pack.action)) row["action"].Fail("is not a known action");
    row.Optional("skin", pack.skin);
    row.Optional("endsAdsEarly", pack.endsAdsEarly);
    if (row.Has("popup")) pack.popup = ReadPopup(row["popup"]);
    return pack;
}

std::vector<Pack> ReadPacks() {
    std::vector<Pack> packs;
    for (const Data& row : Data::Load("services/packs.json").Items()) {
        // The id serves as the index in `Find`, so rows must run 0, 1, 2 without gaps.
        if (row["id"].Int() != std::ssize(packs)) row["id"].Fail("is out of order");
        packs.push_back(ReadPack(row));
    }
    return packs;
}

}  // namespace

const std::vector<Pack>& Pack::All() {
    // Read on the first call and never changed, so pointers from `Find` stay valid.
    static const std::vector<Pack> packs = ReadPacks();
    return packs;
}

const Pack* Pack::Find(int id) { return id >= 0 && id < std::ssize(All()) ? &All()[id] : nullptr; }

std::vector<Gift> Pack::Contents(float sale) const {
    // A copy, which leaves the table at its base amounts.
    std::vector<Gift> gifts = items;
    if (!bonus) return gifts;
    for (auto& [key, amount] : gifts) {
        if (key == "gold")
            amount = int((sale / 100.f + 1.f) * float(amount) * VipStatic::BenefitFloat(VipBenefit::kCoins));
        // The sale does not touch gems, only the VIP factor does.
        if (key == "gem") amount = int(VipStatic::BenefitFloat(VipBenefit::kGems) * float(amount));
    }
    return gifts;
}

}  // namespace hf
