/*
 * Pays gifts into stored counters and shows them. These are separate steps, so a gift that is to
 * be both paid and seen needs both calls.
 */
#include "services/Gifts.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/state/Earn_gift.h"
#include "meta/rewards/FormEarnGift.h"

namespace hf {

void EarnGifts(const std::vector<Gift>& gifts) {
    for (const Gift& gift : gifts) Earn_gift::Earn(gift.key, gift.amount);
}

void RevealGifts(const std::vector<Gift>& gifts) {
    // Entry i of both lists belongs to gift i, so they must grow together.
    std::vector<std::string> keys;
    std::vector<int> amounts;
    for (const Gift& gift : gifts) {
        keys.push_back(gift.key);
        amounts.push_back(gift.amount);
    }
    ManageUIAllScene::current->formEarnGift->HieuUngNhanTien(keys, amounts);
}

}  // namespace hf
