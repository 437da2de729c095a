/*
 * Chains three tweens on the unit of a one-boss wave, so that it enters, shifts left and then
 * sweeps until it is stopped.
 */
#include "bosses/BOSS.h"

#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"

namespace hf {
namespace {

constexpr Vec2 kStart{0.f, 7.f};
constexpr float kReach = 2.f;

}  // namespace

void BOSS::SetTimeRunAndY(int _index) {
    const WaveBoss& row = waveBoss.at(std::size_t(_index));
    timerun1 = row.timeRun;
    y = row.y;
}

void BOSS::RunIMethorInGame() {
    const InfoWave& wave = *EnemyLevel12Controll;
    if (wave.arrCountEnemyEachGroup.empty() || wave.arrCountEnemyEachGroup.front() != 1) return;
    BOSS_DONE = wave.ListAllColor.at(0).listDone.at(0);
    if (!BOSS_DONE) return;

    Object& body = BOSS_DONE->object;
    // With `timerun1` at 4, the unit reaches its height after 2 seconds and the left end after 4,
    // and from then on crosses to the other end every 4 seconds.
    const float half = timerun1 / 2.f;
    body.SetPosition(kStart);
    Tween::Move(body, {0.f, y}, half).Easing(Ease::Linear).OnComplete(BOSS_DONE, [unit = BOSS_DONE] {
        unit->RunMethorBoss();
    });
    Tween::Move(body, {-kReach, y}, half).Delay(half).Easing(Ease::Linear);
    BossTween = Tween::MoveX(body, kReach, timerun1)
                    .Delay(timerun1)
                    .Easing(Ease::Linear)
                    .Loops(kForever, Loop::Yoyo)
                    .Id(kBossMove);
}

}  // namespace hf
