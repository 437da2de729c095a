#include "formations/Formation.h"

#include "engine/base/Screen.h"
#include "formations/LV1_W1_ALL.h"
#include "session/Done_GameController.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"

namespace hf {

void Formation::SetTime(float timeRun, int typeElectric, int typeOptionc) {
    if (!table.handOver) return;
    Lv1W1All->timerun = timeRun;
    Lv1W1All->Electric = typeElectric;
    Lv1W1All->newOption = IdleOption(typeOptionc);
}

void Formation::RunIMethorInGame() {
    tyle = Done_GameController::heSoTiLeManHinh;
    BeginEntry();
    if (!HandsOver()) return;
    Lv1W1All->delay1 = table.handOver->delay1;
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
    table.flights(entry);

    for (const auto& unit : spawner.ListDone) {
        if (unit && table.park) unit->object.SetPosition(*table.park);
    }
    for (Flight& flight : entry.flights) StartRoutine(Send(std::move(flight)));
}

Routine Formation::Send(Flight flight) {
    if (flight.at > 0.f) co_await Seconds(flight.at);
    const auto& [group, places] = flight.squad;
    for (std::size_t i = 0; i < places.size(); ++i) {
        Object* unit = UnitAt(group, places[i]);
        if (!unit) continue;
        flight.Launch(*unit, i, tyle);
        const bool isEgg = unit->Get<Done_DestroyByContact>().isTrungGaLon;
        if (isEgg && !flight.slots.empty()) StartRoutine(CatchStrayChick(group, places[i], tyle * flight.slots[i]));
    }
}

// A chick stays where it hatches. Off the screen no gun could reach it and the wave would never end, so there it flies
// on to its egg's slot.
Routine Formation::CatchStrayChick(int group, int place, Vec2 slot) {
    const Ref<Object> egg = UnitAt(group, place);
    while (egg && UnitAt(group, place) == egg.Get()) co_await NextFrame();
    Object* chick = UnitAt(group, place);
    const Vec2 reach = Screen::HalfField() - 0.3f;
    const Rect field{{-reach.x, -reach.y + 1.5f}, reach};
    if (chick && !field.Contains(chick->Position())) Tween::Move(*chick, slot, 1.f);
}

}  // namespace hf
