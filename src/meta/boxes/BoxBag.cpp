/*
 * Draws prizes from a stored bag of tickets, so that each draw uses up one ticket of the slot it
 * hits. `BoxKind` reads weights and prices from a JSON file once, and `BoxBag` turns the weights
 * into ticket counts. The counts and the number of draws are kept in storage and carry over
 * between bags, while `newSX` and `tong` belong to one bag object.
 */
#include "meta/boxes/BoxBag.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/util/Numbers.h"
#include "engine/base/Data.h"
#include "engine/base/Random.h"

namespace hf {
namespace {

constexpr const char* kFile = "prizes/boxes.json";

struct SkinSlot {
    int slot, fighter;
    // With more pieces than this, the slot is retired.
    int threshold;
};
constexpr SkinSlot kSkinSlots[] = {{12, 2, 4}, {13, 4, 6}, {14, 6, 9}, {17, 0, 5}, {18, 1, 5}, {19, 3, 7}, {20, 5, 8}};

int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

// Other code indexes these lists by slot without a check, so the length has to match.
template <class T>
std::vector<T> ReadSlots(const Data& list) {
    if (list.Size() != kBoxSlots) list.Fail("must have one entry for each of the 21 slots");
    return list.As<std::vector<T>>();
}

BoxKind ReadKind(const Data& row, int typeBox) {
    row.AllowOnly({"count", "title", "event", "gems", "videos", "gemsOffEachVideo", "tickets", "draws",
                   "ticketsEachWeight", "amounts", "weights"});
    BoxKind kind;
    kind.typeBox = typeBox;
    row.Require("count", kind.nameOfCountBox);
    row.Require("title", kind.title);
    row.Optional("event", kind.event);
    row.Require("gems", kind.GemCanDung);
    row.Require("videos", kind.PriceBoxByVideo);
    row.Optional("gemsOffEachVideo", kind.PriceEachVideo);
    row.Require("tickets", kind.nameOfProbability);
    row.Require("draws", kind.nameOfTime);
    row.Optional("ticketsEachWeight", kind.Boiso);
    kind.soLuongPhanThuong = ReadSlots<int>(row["amounts"]);
    kind.newSX = ReadSlots<int>(row["weights"]);
    if (kind.Boiso * kind.newSX.front() <= 0) row.Fail("needs tickets in its first slot, which is never retired");
    // With 3 videos at 10 gems off each, a price of 20 is refused and 21 passes.
    if (kind.GemCanDung <= (kind.PriceBoxByVideo - 1) * kind.PriceEachVideo) row.Fail("videos make its gem price 0");
    return kind;
}

}  // namespace

const std::vector<BoxKind>& BoxKind::All() {
    static const auto kinds = [] {
        const Data rows = Data::Load(kFile)["boxes"];
        std::vector<BoxKind> all;
        for (int typeBox = 0; typeBox < kBoxKinds; ++typeBox) all.push_back(ReadKind(rows[typeBox], typeBox));
        return all;
    }();
    return kinds;
}

const std::vector<std::string>& BoxKind::tenPhanThuong() {
    static const auto keys = ReadSlots<std::string>(Data::Load(kFile)["slots"]);
    return keys;
}

// `KiemTra` must run first, so that retired slots count neither in the new tickets nor in `tong`.
// Existing counts are kept, which continues a half-used bag.
BoxBag::BoxBag(const BoxKind& kind) : kind(kind), newSX(kind.newSX) {
    KiemTra();
    for (int slot = 0; slot < kBoxSlots; ++slot) {
        if (!Tickets(slot).Exists()) Tickets(slot).Set(kind.Boiso * newSX[slot]);
    }
    tong = kind.Boiso * Sum(newSX);
}

int BoxBag::CickRD() {
    // A retired slot takes its tickets with it, so the bag can run out early.
    if (TicketsLeft() == 0) Refill();
    const int slot = SlotOfTicket(Random::Range(0, TicketsLeft()));
    const Gift reward = kind.Reward(slot);
    Earn_gift::Earn(reward.key, reward.amount);
    // The ticket goes before `KiemTra` runs, since the reward may retire this very slot and taking
    // one afterwards would leave -1.
    Tickets(slot).Add(-1);
    KiemTra();
    // The stored count can be past `tong`, if that was larger in an earlier run.
    if (Draws().Add(1) >= tong) Refill();
    return slot;
}

// Uses the weights, not the tickets left, so the figure does not move with each draw.
float BoxBag::Percent(int slot) const { return float(newSX.at(slot)) / float(Sum(newSX)) * 100.f; }

void BoxBag::KiemTra() {
    for (const auto& [slot, fighter, threshold] : kSkinSlots) {
        const int pieces = StoredInt(BoxKind::tenPhanThuong()[slot]).Get();
        // Slot 12 stays with 4 pieces and is retired with 5, or as soon as the skin is owned.
        if (pieces <= threshold && !ClassPlayerPreft::kSkinOwned[fighter].Exists()) continue;
        newSX[slot] = 0;
        Tickets(slot).Set(0);
    }
}

void BoxBag::Refill() const {
    Draws().Set(0);
    for (int slot = 0; slot < kBoxSlots; ++slot) Tickets(slot).Set(kind.Boiso * newSX[slot]);
}

// A save edited by hand can hold more tickets than an integer sums.
int BoxBag::TicketsLeft() const {
    std::int64_t total = 0;
    // Negative counts are taken as 0 here and in `SlotOfTicket`; the two must agree, or a ticket
    // could miss its slot.
    for (int slot = 0; slot < kBoxSlots; ++slot) total += std::max(Tickets(slot).Get(), 0);
    return SaturatedInt(total);
}

int BoxBag::SlotOfTicket(int ticket) const {
    std::int64_t left = ticket;
    for (int slot = 0; slot < kBoxSlots; ++slot) {
        // With counts 3, 0 and 2, tickets 0 to 2 fall in slot 0 and tickets 3 and 4 in slot 2. An
        // empty slot leaves `left` unchanged and cannot be chosen.
        left -= std::max(Tickets(slot).Get(), 0);
        if (left < 0) return slot;
    }
    return 0;
}

}  // namespace hf
