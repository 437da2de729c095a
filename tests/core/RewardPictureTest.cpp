#include <set>
#include <string>

#include "engine/draw/Picture.h"
#include "meta/boxes/BoxBag.h"
#include "meta/calendar/Calendar.h"
#include "meta/modes/FormEndless.h"
#include "meta/quests/Goal.h"
#include "meta/vip/VipStatic.h"
#include "meta/wheel/WheelPrizes.h"
#include "services/packs/Pack.h"
#include "support/GameTest.h"

namespace hf {
namespace {

using RewardPictures = GameTest;

// A reward whose key has no picture of its own shows as a blank slot on the reveal, the shop and the menus.
TEST_F(RewardPictures, EveryRewardThatTheGameGivesHasItsOwnPicture) {
    std::set<std::string> keys;
    const auto add = [&](const std::vector<Gift>& gifts) {
        for (const Gift& gift : gifts) keys.insert(gift.key);
    };
    for (const Pack& pack : Pack::All()) add(pack.items);
    for (const auto& slice : WheelPrizes::Slices()) keys.insert(slice.prize.key);
    for (int cell = 0; cell < Calendar::kDays; ++cell) {
        for (const Gift& gift : Calendar::GiftsOf(cell)) keys.insert(gift.key);
    }
    for (const auto* goals : {&Goal::Achievements(), &Goal::MainTasks(), &Goal::DailyTasks()}) {
        for (const Goal& goal : *goals) {
            for (const Goal::Tier& tier : goal.tiers) add(tier.rewards);
        }
    }
    for (int level = 0; level <= VipStatic::kTopLevel; ++level) add(VipStatic::LevelAt(level).rewards);
    for (const std::string& key : BoxKind::tenPhanThuong()) keys.insert(key);
    for (const char* key : FormEndless::kRewards) keys.insert(key);

    // A fighter shows its own portrait.
    keys.erase("fighter");
    EXPECT_GT(keys.size(), 20u);
    for (const std::string& key : keys) EXPECT_TRUE(Picture::Find("rewards/" + key)) << key;
}

}  // namespace
}  // namespace hf
