/*
 * Plays a wave's entry from its table and passes the idle settings on to the controller. `SetTime`
 * has to come before `RunIMethorInGame`, because `BeginControll` picks its routine from those
 * settings. Each flight runs as a routine of its own, and `Stop` ends those still waiting along
 * with the idle motion.
 */
#include "formations/Formation.h"

#include "formations/LV1_W1_ALL.h"
#include "session/Done_GameController.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"

namespace hf {

void Formation::SetTime(float timeRun, int typeElectric, int typeOptionc) {
    if (!table.handOver) return;
    Lv1W1All->timerun = timeRun;
    Lv1W1All->Electric = typeElectric;
    // The cast is unchecked; a number that `BeginControll` has no case for starts no motion.
    Lv1W1All->newOption = IdleOption(typeOptionc);
}

void Formation::RunIMethorInGame() {
    tyle = Done_GameController::heSoTiLeManHinh;
    BeginEntry();
    if (!HandsOver()) return;
    Lv1W1All->delay1 = table.handOver->delay1;
    // The controller is started at once, not after the entry; its own wait of `delay1` has to
    // cover the flights.
    Lv1W1All->BeginControll();
}

void Formation::Stop() {
    // A flight that is still waiting would otherwise take the next wave's units.
    StopAllRoutines();
    if (table.handOver) Lv1W1All->StopControll();
}

bool Formation::HandsOver() const {
    return table.handOver &&
           !(table.handOver->notWithSpecialGuns && EnemyLevel12Controll->bulletChase != GunKind::kEggs) &&
           !(table.handOver->notWithDivers && EnemyLevel12Controll->isfindPlayer);
}

// A table may name more places than were spawned, as those past the end give null. Neither index
// may be negative.
Object* Formation::UnitAt(int group, int place) const {
    const auto& groups = EnemyLevel12Controll->ListAllColor;
    if (group >= std::ssize(groups) || place >= std::ssize(groups[std::size_t(group)].listDone)) return nullptr;
    const Done_DestroyByContact* unit = groups[std::size_t(group)].listDone[std::size_t(place)].Get();
    return unit ? &unit->object : nullptr;
}

void Formation::BeginEntry() {
    const InfoWave& spawner = *EnemyLevel12Controll;
    Entry entry;
    entry.TIME = spawner.TIME;
    entry.tyle = tyle;
    entry.counts = spawner.arrCountEnemyEachGroup;
    for (const auto& anchor : spawner.groupenemy) entry.anchors.push_back(anchor->Position());
    // `Entry::Count` and `Entry::Group` read the counts, so the entry must be filled before the
    // table's function runs.
    table.flights(entry);

    // Parking comes before the flights start: one with `at` 0 doesn't wait, and parking could undo
    // its starting position.
    for (const auto& unit : spawner.ListDone) {
        if (unit && table.park) unit->object.SetPosition(*table.park);
    }
    for (Flight& flight : entry.flights) StartRoutine(Send(std::move(flight)));
}

// The flight is taken by value because the routine outlives the `Entry` it came from.
Routine Formation::Send(Flight flight) {
    if (flight.at > 0.f) co_await Seconds(flight.at);
    const auto& [group, places] = flight.squad;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Units are looked up after the wait, so dead ones are skipped. The index still counts
        // them: if the second of three is dead, the third keeps index 2, and with it its slot and
        // delay.
        if (Object* unit = UnitAt(group, places[i])) flight.Launch(*unit, i, tyle);
    }
}

}  // namespace hf
