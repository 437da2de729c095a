/*
 * Adds to three formations the motion their tables cannot describe: a swing about a pivot, an
 * entrance for bosses and a turning circle. The shared wave controllers supply the idle option and
 * the live units. The swing and the turning run as routines beside the base entry, whereas a boss
 * wave replaces the base entry altogether.
 */
#include "formations/SpecialFormations.h"

#include "formations/LV1_W1_ALL.h"
#include "formations/tables/Tables.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"

namespace hf {

void Type2::BeginEntry() {
    Formation::BeginEntry();
    if (Lv1W1All->newOption == IdleOption::PingPong) StartRoutine(Option1());
}

bool Type2::HandsOver() const { return Lv1W1All->newOption != IdleOption::None; }

// All units but the pivot swing for ever between their slots and points beyond it.
Routine Type2::Option1() {
    co_await Seconds(table.handOver->delay1);
    const Object* pivotUnit = UnitAt(1, 2);
    const Vec2 pivot = pivotUnit ? pivotUnit->Position() : Vec2{0.f, 1.4f * tyle};
    const auto swing = [&](Object* unit, int index) {
        if (!unit) return;
        const float i = float(index);
        // With i = 0, a pivot at (0, 1) and a unit at (1, 1), this gives (0, 2) - (2, 2) = (-2,
        // 0).
        const Vec2 farPoint = 2.f * pivot - (2.f - 0.05f * i) * unit->Position();
        Tween::Move(*unit, farPoint, 0.1f * i + 4.f * Lv1W1All->timerun)
            .Delay(0.1f * i + 3.f)
            .Loops(kForever, Loop::Yoyo);
    };
    for (int i = 0; i < 17; ++i) swing(UnitAt(1, i + 3), i);
    // Indices 0 and 1 take units 1 and 0 of group 1, and 2 to 16 take units 0 to 14 of group 0.
    // Unit 2 of group 1, the pivot, is left out.
    for (int i = 0; i < 17; ++i) swing(i < 2 ? UnitAt(1, 1 - i) : UnitAt(0, i - 2), i);
}

void Type30::BeginEntry() {
    const InfoWave& spawner = *EnemyLevel12Controll;
    if (!spawner.IsBossOnSpaw) return Formation::BeginEntry();

    constexpr float tungdo = 2.f;  // The bosses' row.
    const float seconds = spawner.TIME + 1.f;
    const int count = spawner.arrCountEnemyEachGroup.at(0);
    for (int i = 0; i < count; ++i) {
        // Centres the row: two bosses get the factors -1 and 1, three get -2, 0 and 2.
        if (Object* boss = UnitAt(0, i)) Tween::Move(*boss, {float(2 * i - count + 1) * tyle, tungdo}, seconds);
    }
    Tween::After(*this, seconds, [this] { Complete(); });
}

void Type30::Complete() const {
    // Walks a copy, so starting a boss may change `ListDone` without upsetting the loop.
    for (const auto& boss : std::vector(EnemyLevel12Controll->ListDone)) {
        if (boss && boss->isBoss) boss->RunMethorBoss();
    }
}

void Type35::BeginEntry() {
    Formation::BeginEntry();
    StartRoutine(Xoay());
}

// Turns the circle clockwise by half a degree a frame, without tilting its units.
Routine Type35::Xoay() {
    co_await Seconds(3.f);
    const Vec2 NewVT = tables::kCircleCentre * tyle;
    while (Lv1W1All->newOption == IdleOption::Sway) {
        for (Object* unit : EnemyLevel12Controll->groupenemy[1]->ChildrenInPlace()) {
            unit->SetPosition(NewVT + Rotated(unit->Position() - NewVT, -0.5f));
        }
        // A wait of zero gives way until the next frame. Once the option is no longer `Sway`, the
        // routine ends for good.
        co_await Seconds(0.f);
    }
}

}  // namespace hf
