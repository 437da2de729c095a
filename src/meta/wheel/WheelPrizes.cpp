/*
 * Draws prizes by weight and remembers the drawn slice in a stored key until `PayOut` grants it.
 * There is room for one debt, so a prize must be paid out before the next `Draw`.
 */
#include "meta/wheel/WheelPrizes.h"

#include "core/state/StoredKey.h"
#include "engine/base/Data.h"
#include "engine/base/Random.h"

namespace hf::WheelPrizes {
namespace {

// The default of -1 means that nothing is owed.
constexpr StoredInt kOwedSlice{"LuckyWheelPrize", -1};

std::vector<Slice> ReadSlices() {
    std::vector<Slice> slices;
    for (const Data& row : Data::Load("shop/wheel.json").Items()) {
        slices.push_back({{row["prize"].String(), row["amount"].Int()}, row["weight"].Int()});
        if (slices.back().weight <= 0) row["weight"].Fail("must be above 0");
    }
    return slices;
}

}  // namespace

const std::vector<Slice>& Slices() {
    static const std::vector<Slice> slices = ReadSlices();
    return slices;
}

int Draw() {
    int total = 0;
    for (const Slice& slice : Slices()) total += slice.weight;
    int drawn = 0;
    // With weights 5, 3 and 2, ticket 6 passes the first slice, becomes 1 and stops at the second.
    for (int ticket = Random::Range(0, total); ticket >= Slices()[drawn].weight; ++drawn)
        ticket -= Slices()[drawn].weight;
    kOwedSlice.Set(drawn);
    return drawn;
}

std::optional<Gift> PayOut() {
    const int owed = kOwedSlice.Get();
    // Also turns away a stored index that a shorter table no longer has.
    if (owed < 0 || owed >= std::ssize(Slices())) return std::nullopt;
    kOwedSlice.Delete();
    EarnGifts({Slices()[owed].prize});
    return Slices()[owed].prize;
}

}  // namespace hf::WheelPrizes
