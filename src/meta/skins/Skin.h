#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/draw/Picture.h"

namespace hf {

// One look of a fighter.
struct TungSkin {
    // The pieces needed to craft it, and the stored counter of those held.
    int somanhcanthiet = 0;
    std::string tenManhSkin;
    Picture sprPiece;
    // The key of its name in the language sheets.
    std::string nameSkin;
    // Whether the shop sells it, and as which pack.
    bool CanbeBuy = false;
    int idBuyShopIap = 0;
};

// A fighter's looks: the plain one, which needs no data, and its row of `data/shop/skins.json`.
struct Skin {
    std::array<TungSkin, 2> tungSkin;

    // By fighter number.
    static const std::vector<Skin>& All();
    static const TungSkin& Of(int fighter) { return All().at(fighter).tungSkin[1]; }
};

}  // namespace hf
