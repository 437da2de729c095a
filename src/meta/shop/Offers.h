#pragma once

#include <array>

#include "core/state/ClassPlayerPreft.h"
#include "services/remote/RemoteSetting.h"

namespace hf {

inline constexpr StoredInt kDefeats{"countDie"};

// A pack that is offered once the player has lost often enough.
struct DefeatOffer {
    int pack;
    // `bought` counts by being there. `introduced` is 1 once the offer has followed a defeat.
    StoredInt bought, introduced;
    int RemoteSetting::*defeats;

    // Unlocked, and not yet bought.
    bool IsOpen() const { return kDefeats.Get() > (*RemoteSetting::current).*defeats && !bought.Exists(); }
};

// The starter, the great and the super offer.
inline constexpr std::array kOffers{
    DefeatOffer{35, ClassPlayerPreft::StartOffer, StoredInt{"firstShowStart"},
                &RemoteSetting::CountNumberDie_StartOffer},
    DefeatOffer{36, StoredInt{"GreatOffer"}, StoredInt{"firstShowGreat"}, &RemoteSetting::CountNumberDie_GreatOffer},
    DefeatOffer{37, StoredInt{"SuperOffer"}, StoredInt{"firstShowSuper"}, &RemoteSetting::CountNumberDie_SuperOffer},
};

}  // namespace hf
