#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "formations/LV1_W1_ALL.h"
#include "waves/InfoWave.h"

// The idle options that regroup a wave's units and send them at the player. Each cycle reads the groups anew, so the
// dead simply drop out.
namespace hf {
namespace {

constexpr int kGroups = InfoWave::kGroupCount;
// Rings begin at this angle, in radians.
constexpr float kRingStart = 2.f;

// Only the anchor moves: units that wait off the screen must not be dragged onto it.
void PlaceAnchor(Object& anchor, Vec2 position) {
    const Vec2 shift = position - anchor.Position();
    anchor.SetPosition(position);
    for (Object* unit : anchor.ChildrenInPlace()) unit->Translate(-shift);
}

// The group's units take their slots, and the first of them then circle `track` back and forth for ever.
void FormRing(const Object& group, const Points& slots, float slotSeconds, const Points& track, float lapSeconds) {
    for (int i = 0; i < group.ChildCount(); ++i) {
        Tween::MoveLocal(group.Child(i), slots[std::size_t(i)], slotSeconds).Easing(Ease::Linear);
        if (i >= std::ssize(track)) continue;
        Tween::FollowLocal(group.Child(i), Way2(i, track), lapSeconds, PathShape::Curve, true)
            .Easing(Ease::Linear)
            .Delay(2.01f)
            .Loops(kForever, Loop::Yoyo);
    }
}

}  // namespace

void LV1_W1_ALL::GatherAnchors() const {
    for (int group = 0; group < kGroups; ++group) PlaceAnchor(GroupAt(group), {0.f, 1.f});
}

int LV1_W1_ALL::AddAllToGroup0() const {
    for (int group = 1; group < kGroups; ++group) {
        for (Object* unit : GroupAt(group).Children()) unit->SetParent(&GroupAt(0));
    }
    return GroupAt(0).ChildCount();
}

void LV1_W1_ALL::PassOn(int group, int kept) const {
    while (GroupAt(group).ChildCount() > kept) GroupAt(group).Child(kept).SetParent(&GroupAt(group + 1));
}

void LV1_W1_ALL::SplitIntoFive() const {
    const int CountAll = AddAllToGroup0();
    for (int group = 0; group + 1 < kGroups; ++group) PassOn(group, CountAll / kGroups);
}

// --- Five circles

Routine LV1_W1_ALL::BeginMoveFiveGroup() {
    const Points Circle3 = Ring(kGroups, 2.f, kRingStart);
    for (int group = 0; group < kGroups; ++group) PlaceAnchor(GroupAt(group), Circle3[std::size_t(group)]);
    co_await Seconds(delay1);
    SplitIntoFive();
    for (int group = 0; group < kGroups; ++group) {
        // An odd unit out takes the centre.
        const Points ring = Ring(GroupAt(group).ChildCount() / 2 * 2, 0.8f, kRingStart);
        FormRing(GroupAt(group), Joined({ring, {Vec2{}}}), 1.5f, Mapped(ring, Vec2{group % 2 == 1 ? -1.f : 1.f}), 3.f);
        StartRoutine(RunOption2(group, Circle3[std::size_t(group)]));
    }
}

// A circle keeps closing in on the player from its own side.
Routine LV1_W1_ALL::RunOption2(int group, Vec2 bearing) {
    co_await Seconds(float(group) + 1.5f);
    while (true) {
        co_await NextFrame();
        Tween::Move(GroupAt(group), PlayerPosition() + 0.5f * bearing, TimeOr(3.f));
        co_await Seconds(Random::Range(timerun, 1.2f * timerun));
    }
}

// --- Two circles

Routine LV1_W1_ALL::MoveCricle() {
    GatherAnchors();
    co_await Seconds(delay1);
    const int CountAll = AddAllToGroup0();
    if (CountAll <= 3) co_return;
    PassOn(0, CountAll / 3);
    for (int group = 0; group < 2; ++group) {
        const int count = GroupAt(group).ChildCount();
        const Points ring = Ring(count, float(count / 4) / 2.5f, kRingStart);
        FormRing(GroupAt(group), ring, 2.f, ring, 5.f);
        StartRoutine(RunOption4(group));
    }
}

// A circle keeps closing around the player.
Routine LV1_W1_ALL::RunOption4(int group) {
    co_await Seconds(2.1f);
    while (true) {
        co_await NextFrame();
        Tween::Move(GroupAt(group), PlayerPosition(), TimeOr(2.5f));
        co_await Seconds(1.2f * timerun);
    }
}

// --- Arrow dives

Routine LV1_W1_ALL::SetRunRunArrow3() {
    TimeOr(4.f);
    co_await NextFrame();
    GatherAnchors();
    co_await Seconds(delay1);
    AddAllToGroup0();
    while (true) {
        co_await NextFrame();
        if (GroupAt(0).ChildCount() < 3) co_return;
        co_await Arrow2();
    }
}

// Three units form an arrowhead above the player, dive off the screen, and come back from the top.
Routine LV1_W1_ALL::Arrow2() {
    std::vector<std::pair<Ref<Object>, Vec2>> divers;
    std::vector<Object*> candidates = GroupAt(0).Children();
    for (const float side : Steps(-1.f, 1.f, 3)) {
        Object* unit = candidates[std::size_t(Random::Range(0, int(candidates.size())))];
        std::erase(candidates, unit);
        divers.emplace_back(unit, unit->Position());
        Tween::Move(*unit, {PlayerPosition().x + 0.7f * side, 2.f + std::abs(side)}, timerun / 4.f);
    }
    co_await Seconds(timerun / 4.f);
    for (const auto& [unit, home] : divers) {
        if (unit) Tween::MoveY(*unit, -8.f, timerun);
    }
    co_await Seconds(timerun);
    for (const auto& [unit, home] : divers) {
        if (unit) Tween::Move(unit->SetPosition({0.f, 5.f}), home, timerun / 4.f);
    }
    co_await Seconds(timerun / 4.f);
}

// --- V dives

Vec2 LV1_W1_ALL::RowAnchor(int row) const { return {0.f, float(row - 1) * 0.7f * tyle}; }

Points LV1_W1_ALL::RowSlots(int row) const {
    const int count = GroupAt(row).ChildCount();
    Points slots;
    for (const float x : Steps(-0.35f * float(count - 1), 0.7f, count)) slots.emplace_back(x * tyle, 0.f);
    return slots;
}

Routine LV1_W1_ALL::SetRunX() {
    co_await NextFrame();
    GatherAnchors();
    co_await Seconds(delay1);
    SplitIntoFive();
    for (int row = 0; row < kGroups; ++row) {
        PlaceAnchor(GroupAt(row), RowAnchor(row));
        for (int i = 0; const Vec2 slot : RowSlots(row)) Tween::MoveLocal(GroupAt(row).Child(i++), slot, 2.f);
    }
    while (true) {
        co_await NextFrame();
        co_await Arrow();
        Count = (Count + 1) % kGroups;
    }
}

// One row forms a V at the top, dives off the screen, and drops back into its place.
Routine LV1_W1_ALL::Arrow() {
    Object& row = GroupAt(Count);
    Tween::Move(row, {0.f, 2.8f * tyle}, 0.5f);
    for (int i = 0; const Vec2 slot : RowSlots(Count)) {
        Tween::MoveLocal(row.Child(i++), {slot.x, std::abs(slot.x)}, 0.5f).Delay(0.5f);
    }
    co_await Seconds(1.f);
    Tween::MoveY(row, -10.f, TimeOr(2.5f));
    co_await Seconds(timerun);
    row.SetPosition({0.f, 10.f});
    for (int i = 0; const Vec2 slot : RowSlots(Count)) row.Child(i++).SetLocalPosition(slot);
    Tween::Move(row, RowAnchor(Count), 0.5f);
    co_await Seconds(0.5f);
}

}  // namespace hf
