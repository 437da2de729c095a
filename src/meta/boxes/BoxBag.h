#pragma once

#include <string>
#include <vector>

#include "core/state/StoredKey.h"
#include "services/Gifts.h"

namespace hf {

inline constexpr int kBoxKinds = 5, kBoxSlots = 21, kDrawsEachBox = 3;

// One kind of lucky box: its row of `data/prizes/boxes.json`, and its stored counters.
struct BoxKind {
    // By kind: Normal, Epic, Super Rare, Mystic, Unique.
    static const std::vector<BoxKind>& All();
    // The reward key of each slot, which is the same in every kind.
    static const std::vector<std::string>& tenPhanThuong();

    int typeBox = 0;
    // The stored count of boxes held.
    std::string nameOfCountBox;
    // Its name in the language sheets. With an "i" before it, that is the key of its description.
    std::string title;
    // The analytics event of an opening, if it has one.
    std::string event;
    // The full price in gems, the videos that open it instead, and the gems that each of those takes off.
    int GemCanDung = 0, PriceBoxByVideo = 0, PriceEachVideo = 1;
    // The stem of the stored tickets of each slot, and the stored count of draws since the last refill.
    std::string nameOfProbability, nameOfTime;
    // The tickets for each unit of weight.
    int Boiso = 1;
    // By slot: the amount granted, and the weight.
    std::vector<int> soLuongPhanThuong, newSX;

    StoredInt Held() const { return StoredInt(nameOfCountBox); }
    // Towards the next box.
    StoredInt VideosWatched() const { return StoredInts("VideoTypeBox")[typeBox]; }
    int VideosLeft() const { return PriceBoxByVideo - VideosWatched().Get(); }
    int GemPrice() const { return GemCanDung - VideosWatched().Get() * PriceEachVideo; }
    Gift Reward(int slot) const { return {tenPhanThuong().at(slot), soLuongPhanThuong.at(slot)}; }
};

// The stored bag of tickets from which one kind of box draws, so that luck evens out over a bagful.
class BoxBag {
public:
    // Fills the slots that have never been stored.
    explicit BoxBag(const BoxKind& kind);

    // Takes a ticket out, grants its reward, and returns its slot.
    int CickRD();
    // A slot's share of a full bag, in percent.
    float Percent(int slot) const;

private:
    // Retires the slots of skins that are owned or have all their pieces.
    void KiemTra();
    void Refill() const;
    int TicketsLeft() const;
    int SlotOfTicket(int ticket) const;
    StoredInt Tickets(int slot) const { return StoredInts(kind.nameOfProbability)[slot]; }
    StoredInt Draws() const { return StoredInt(kind.nameOfTime); }

    const BoxKind& kind;
    // The kind's weights, with 0 for a retired slot.
    std::vector<int> newSX;
    // The draws between two refills.
    int tong = 0;
};

}  // namespace hf
