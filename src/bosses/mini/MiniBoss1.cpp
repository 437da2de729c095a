/*
 * Runs a boss that breaks up in stages: a square of four bodies, then two pairs, then single
 * bodies. OnUpdate drives a clock of rest and movement, and EndTurn closes each cycle by choosing
 * new targets and starting the attacks, whose "fire" event sets off the guns. Status2, Status3 and
 * Status4 carry the break-up forward, and the flags that they set decide how OnUpdate moves the
 * bodies. Default puts the square back together.
 */
#include "bosses/mini/MiniBoss1.h"

#include "bosses/mini/Moves.h"
#include "engine/base/Random.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"
#include "session/SessionSounds.h"

namespace hf {
namespace {

constexpr float kMoveTime = 3.f, kTurnRate = 3.f;
// A lone body flies to a place within this reach of the fighter.
constexpr float kHuntReach = 2.f, kHuntSpeed = 3.f;
constexpr int kBreakSound = Sfx::kFighterDown, kTurnSound = 49, kShotSound = 50;

// Pairs and bodies wait in this state until SetHealthToBoss gives them hit points, and a stage
// that has been shot down returns to it.
void Withdraw(const Done_DestroyByContact& unit) {
    unit.SetToMyColider(false);
    unit.ShowHealthBar(false);
}

}  // namespace

Columns<MiniBoss1Row> MiniBoss1Row::Layout() {
    using Row = MiniBoss1Row;
    return {{"Health_first", &Row::Health_first},
            {"Health_second", &Row::Health_second},
            {"Health_eachMiniBoss", &Row::Health_eachMiniBoss},
            {"_BulletSpeed", &Row::_BulletSpeed},
            {"_BulletNum", &Row::_BulletNum},
            {"_AccelerationSpeed", &Row::_AccelerationSpeed}};
}

void MiniBoss1::OnCreate() {
    Default();
    for (const Member& member : FourBoss) {
        // The handler keeps a reference into FourBoss, whose elements stay in place for as long as
        // the boss exists.
        member.rig->events.Connect(this, [&member](const std::string& event) {
            if (event != "fire") return;
            member.rig->Play("idle", true);
            member.gun->StartShotRoutine();
        });
    }
}

// Runs at creation and again on each disable, so that the next fight finds the square whole.
void MiniBoss1::Default() {
    isFire = Start_status2 = false;
    bodiesLost = 0;
    done->ShowHealthBar(false);
    Group4Boss->SetActive(true);
    for (int k = 0; const Member& member : FourBoss) {
        Object& body = member.unit->object;
        body.SetParent(Group4Boss.Get(), false);
        body.SetLocalPosition(Direction(90.f * float(k++)) * radius).SetRotation(0.f).SetActive(true);
        Withdraw(*member.unit);
    }
    for (Pair& pair : GroupTachDoi) {
        pair.isSplit = false;
        pair.link->SetActive(true);
        pair.unit->object.SetActive(false);
        Withdraw(*pair.unit);
    }
}

void MiniBoss1::OnSetUpBoss() {
    ChooseRow();
    for (const Member& member : FourBoss) {
        SetShotSound(*member.gun, kShotSound);
        TuneShots(*member.gun, row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
    }
    SetHealth(row.Health_first);
    isFire = true;
    // The clock starts at the end of the rest, so the next frame already moves.
    MainTime = float(TimeForFire);
    // The first move opens at once, and has nowhere to turn to.
    isRotate = true;
}

void MiniBoss1::OnDisableBoss() {
    DisableBoss();
    Default();
}

std::array<MiniBoss1::Member*, 2> MiniBoss1::MembersOf(int pair) {
    return {&FourBoss.at(pair), &FourBoss.at(pair + 2)};
}

// --- Turns

void MiniBoss1::OnUpdate() {
    BaseBoss::OnUpdate();
    if (!isFire) return;
    MainTime += Time::Delta();
    // With a TimeForFire of 1, the boss rests until second 1 and moves until second 4. EndTurn
    // then sets the clock to 0, so the check below ends this frame.
    if (MainTime >= float(TimeForFire) + kMoveTime) EndTurn();
    if (MainTime <= float(TimeForFire)) return;

    // The exchange lets the sound play once in a move. It is not reached once the first pair has
    // split, so later moves are silent.
    if (!GroupTachDoi[0].isSplit && !std::exchange(isRotate, true)) Sounds().PlaySound(kTurnSound);
    if (!Start_status2) return TurnSquare();
    MovePair(0);
    MovePair(1);
}

void MiniBoss1::EndTurn() {
    isRotate = false;
    MainTime = 0.f;
    for (Member& member : FourBoss) {
        const Vec2 offset{Random::Range(-kHuntReach, kHuntReach), Random::Range(-kHuntReach, kHuntReach)};
        // Targets are fixed here until the next turn ends, and only bodies of a split pair use
        // them.
        member.target = FighterPosition() + offset;
    }
    const auto attack = [this](int body) { FourBoss.at(body).rig->Play("attack", false); };
    if (Start_status2) {
        // One body of each pair attacks. After an even number of half turns, bodies 2 and 3 are
        // the lower ones; after an odd number, 0 and 1 are.
        const int first = SOTHUTU % 2 == 0 ? 2 : 0;
        attack(first);
        attack(first + 1);
    } else {
        // The one that the turns have brought to the bottom.
        attack((SOTHUTU + 3) % 4);
    }
    // Raised after the attack is chosen, since that choice needs the turns already made. The new
    // number sets the angle of the next move.
    ++SOTHUTU;
}

void MiniBoss1::TurnSquare() {
    // Each turn goes 90 degrees clockwise. After one turn, body 0 has come from the right to the
    // bottom, and (1 + 3) % 4 in EndTurn picks it.
    TurnToward(*Group4Boss, float(SOTHUTU) * -90.f, kTurnRate);
    // Cancels the group's rotation, so the bodies circle but stay upright.
    for (const Member& member : FourBoss) member.unit->object.SetRotation(0.f);
}

void MiniBoss1::MovePair(int pair) {
    const bool isSplit = GroupTachDoi.at(pair).isSplit;
    if (!isSplit) TurnToward(GroupTachDoi.at(pair).unit->object, float(SOTHUTU) * 180.f, kTurnRate);
    for (const Member* member : MembersOf(pair)) {
        Object& body = member->unit->object;
        if (!isSplit) {
            body.SetRotation(0.f);
        } else if (body.IsActive()) {
            // Only the rig turns to the fighter; the body itself just moves. Bodies that have been
            // lost are inactive and are skipped.
            TurnToFighter(member->rig->object, kTurnRate);
            body.SetPosition(MoveTowards(body.Position(), member->target, kHuntSpeed * Time::Delta()));
        }
    }
}

// --- Breaking up

void MiniBoss1::Status2() {
    // The split happens on the first call only, however often this runs.
    if (!std::exchange(Start_status2, true)) SplitIntoPairs();
    Withdraw(*done);
}

void MiniBoss1::SplitIntoPairs() {
    PauseSweep();
    Sounds().PlaySound(kBreakSound);
    for (const Pair& pair : GroupTachDoi) {
        pair.unit->object.SetActive(true);
        pair.unit->SetHealthToBoss(row.Health_second);
    }
    Tween spreading;
    for (int k = 0; k < std::ssize(FourBoss); ++k) {
        Object& body = FourBoss.at(k).unit->object;
        // Bodies 0 and 2 go to the first pair, 1 and 3 to the second. Each starts at its pivot and
        // spreads from there, the first two upward and the others downward.
        body.SetParent(&GroupTachDoi.at(k % 2).unit->object, false);
        body.SetLocalPosition({}).SetLocalRotation(0.f);
        spreading = Tween::MoveLocalY(body, k < 2 ? 1.f : -1.f, k % 2 == 0 ? 2.f : 1.f);
    }
    // The loop leaves the tween of the last body here, so the boss moves to the middle when that
    // one completes.
    spreading.OnComplete(this, [this] { Tween::Move(object, {0.f, object.Position().y}, 1.f); });
    // The bodies have other parents by now, so they do not vanish with the group.
    Group4Boss->SetActive(false);
}

void MiniBoss1::Status3(int half) {
    Pair& pair = GroupTachDoi.at(half);
    Withdraw(*pair.unit);
    Sounds().PlaySound(kBreakSound);
    // From here on MovePair stops turning the pivot and lets the two bodies hunt. The pivot's
    // object stays active because they are still its children.
    pair.isSplit = true;
    pair.link->SetActive(false);
    for (const Member* member : MembersOf(half)) member->unit->SetHealthToBoss(row.Health_eachMiniBoss);
}

void MiniBoss1::Status4(int quarter) {
    Object& body = FourBoss.at(quarter).unit->object;
    body.SetActive(false);
    // The first three losses only make a sound; the fourth ends the boss, at the place of that
    // last body.
    if (++bodiesLost < std::ssize(FourBoss)) return Sounds().PlaySound(kBreakSound);
    done->specialBoss = SpecialBoss::none;
    BreakBossAt(*done, body);
    object.Destroy();
}

}  // namespace hf
