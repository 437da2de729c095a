#include "app/StoreRepair.h"

#include <gtest/gtest.h>

#include <climits>
#include <variant>

#include "platform/Store.h"

namespace hf {
namespace {

class StoreRepairTest : public testing::Test {
protected:
    void SetUp() override { Store::Close(); }
    void TearDown() override { Store::Close(); }
};

// What a player keeps of a save that holds values the game never writes.
TEST_F(StoreRepairTest, KeepsTheNumberThatAnOddValueHoldsInItsOwnTypeAndRange) {
    struct Case {
        const char* key;
        Store::Value stored;
        std::optional<Store::Value> kept;  // None: forgotten, so that it reads as its default.
    };
    const Case cases[] = {
        {"gold", "5000", 5000},
        {"gold", 5000.7f, 5000},
        {"gold", -5, 0},
        {"gold", 3e9f, INT_MAX},
        {"gold", INT_MAX, INT_MAX},
        {"gem", "-7.9", 0},
        {"gem", "many", std::nullopt},
        {"gem", 500, 500},
        {"level_name", "12", 12},
        {"level_name", 999, 60},
        {"Present2", 2.5f, 2},
        {"power0", 1.5f, 10},
        {"power0", "12", 12},
        {"Start_Boss4", "3", 3},
        {"Nextlevel", "2", 2},
        {"Nextlevel", 9, std::nullopt},
        {"hesodame0", 2, 2.f},
        {"hesodame0", "1.5", 1.5f},
        {"hesodame0", -1.f, std::nullopt},
        {"hesodame0", "inf", std::nullopt},
        {"countday", 27.9f, 27},
        // A total of one, and one more for each of the two VIP levels that grant a spin; what is left reaches at most
        // one more than that, and the bound leaves room above it.
        {"TotalSpin", INT_MAX, 3},
        {"TotalSpin", 0, 1},
        {"CurrentSpin", -4, 0},
        {"CurrentSpin", 4, 4},
        {"CurrentSpin", INT_MAX, 14},
    };
    for (const Case& odd : cases) {
        Store::DeleteAll();
        Store::Set(odd.key, odd.stored);
        RepairStore();
        const auto found = Store::All().find(odd.key);
        const auto kept = found == Store::All().end() ? std::nullopt : std::optional(found->second);
        EXPECT_EQ(kept, odd.kept) << odd.key << " stored as index " << odd.stored.index();
    }
}

TEST_F(StoreRepairTest, ForgetsANextLevelAfterPlayThatHasNone) {
    for (const auto& [play, kept] : {std::pair{0, true}, {1, false}, {2, true}, {5, false}}) {
        Store::DeleteAll();
        Store::SetInt("typePlay", play);
        Store::SetInt("Nextlevel", 1);
        RepairStore();
        EXPECT_EQ(Store::Has("Nextlevel"), kept) << "play type " << play;
    }
}

// Whatever each key holds, the repair leaves it in its range and of its type, and a second repair finds nothing to do.
TEST_F(StoreRepairTest, LeavesEveryKeyInItsRange) {
    const Store::Value odd[] = {"12", "-3", "x", 1e30f, -1e30f, 0.5f, INT_MIN, INT_MAX, 3, -1};
    const std::vector<StoredRange> ranges = StoredRanges();
    for (std::size_t round = 0; round < std::size(odd); ++round) {
        Store::DeleteAll();
        for (std::size_t key = 0; key < ranges.size(); ++key)
            Store::Set(ranges[key].key, odd[(round + key) % std::size(odd)]);
        RepairStore();
        for (const StoredRange& range : ranges) {
            const auto found = Store::All().find(range.key);
            if (found == Store::All().end()) continue;
            const bool whole = range.kind == StoredRange::Kind::Whole;
            ASSERT_EQ(found->second.index(), whole ? 0u : 1u) << range.key;
            const double value = whole ? double(std::get<int>(found->second)) : double(std::get<float>(found->second));
            EXPECT_GE(value, range.least) << range.key;
            EXPECT_LE(value, range.most) << range.key;
        }
        const Store::Values repaired = Store::All();
        RepairStore();
        EXPECT_EQ(Store::All(), repaired);
    }
}

}  // namespace
}  // namespace hf
