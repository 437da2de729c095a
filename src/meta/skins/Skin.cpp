/*
 * Loads the skins from their table on the first call of Skin::All and keeps them for the rest of
 * the run. Each row is checked against the shop's packs on the way in.
 */
#include "meta/skins/Skin.h"

#include "core/screens/RewardPicture.h"
#include "core/state/GameTypes.h"
#include "engine/base/Data.h"
#include "services/packs/Pack.h"

namespace hf {
namespace {

TungSkin ReadSkin(const Data& row, int fighter) {
    row.AllowOnly({"name", "piece", "pieces", "pack"});
    TungSkin skin;
    row.Require("name", skin.nameSkin);
    row.Require("piece", skin.tenManhSkin);
    row.Require("pieces", skin.somanhcanthiet);
    skin.sprPiece = RewardPicture(skin.tenManhSkin);
    skin.CanbeBuy = row.Has("pack");
    if (skin.CanbeBuy) {
        row.Require("pack", skin.idBuyShopIap);
        const Pack* pack = Pack::Find(skin.idBuyShopIap);
        // The link must hold both ways: the row names the pack, and the pack must grant this
        // fighter's skin.
        if (!pack || pack->skin != fighter) row["pack"].Fail("does not grant this skin");
    }
    return skin;
}

std::vector<Skin> ReadSkins() {
    const Data table = Data::Load("shop/skins.json");
    std::vector<Skin> skins(kFighterCount);
    // Rows are matched to fighters by position, so their order matters. Slot 0, the plain look,
    // keeps its defaults.
    for (int fighter = 0; fighter < kFighterCount; ++fighter)
        skins[fighter].tungSkin[1] = ReadSkin(table[fighter], fighter);
    return skins;
}

}  // namespace

const std::vector<Skin>& Skin::All() {
    // Built once, so references to it, such as ControlSkin::myskin, stay valid.
    static const std::vector<Skin> skins = ReadSkins();
    return skins;
}

}  // namespace hf
