#include "bosses/campaign/LV24_W10_BOSS.h"

#include "engine/patterns/ShotController.h"

namespace hf {
namespace {

// In the order of firing.
constexpr std::pair<std::string_view, Shot LV24BOSS::*> kRecords[]{
    {"randomAimingShot", &LV24BOSS::randomAimingShot}, {"spiralLeftShot", &LV24BOSS::spiralLeftShot},
    {"fiveWayShot1", &LV24BOSS::fiveWayShot1},         {"homingShot", &LV24BOSS::homingShot},
    {"fiveWayShot2", &LV24BOSS::fiveWayShot2},         {"spiralMultiLeftShot", &LV24BOSS::spiralMultiLeftShot}};

Shot Record(ShotKind kind, int bulletNum, float bulletSpeed, float accelerationSpeed, float afterDelay) {
    return {.kind = kind,
            .afterDelay = afterDelay,
            .bulletNum = bulletNum,
            .bulletSpeed = bulletSpeed,
            .accelerationSpeed = accelerationSpeed,
            .autoReleaseTime = 4.f};
}

void BlendRow(LV24BOSS& row, const LV24BOSS& first, const LV24BOSS& last, int step) {
    row.mau = Blended(first.mau, last.mau, step);
    for (const auto& [name, record] : kRecords) {
        Shot& shot = row.*record;
        const Shot &from = first.*record, &to = last.*record;
        for (const auto field :
             {&Shot::bulletSpeed, &Shot::randomSpeedMin, &Shot::randomSpeedMax, &Shot::homingAngleSpeed}) {
            shot.*field = Blended(from.*field, to.*field, step);
        }
        shot.bulletNum = from.bulletNum;
        shot.afterDelay = from.afterDelay;
    }
}

}  // namespace

Shot RandomAimingShot() {
    Shot shot = Record(ShotKind::RandomLockOn, 30, 4.f, 0.f, 3.f);
    shot.randomRangeSize = 45.f;
    shot.randomSpeedMin = 2.f;
    shot.randomSpeedMax = 3.5f;
    shot.randomDelayMin = shot.randomDelayMax = 0.f;
    return shot;
}

Shot SpiralLeftShot() {
    Shot shot = Record(ShotKind::Spiral, 100, 2.2f, 0.f, 5.f);
    shot.shiftAngle = 11.f;
    shot.lineDelay = 0.01f;
    return shot;
}

Shot FiveWayShot() {
    Shot shot = Record(ShotKind::NWay, 30, 3.f, 0.5f, 3.f);
    shot.wayNum = 4;
    shot.betweenAngle = 10.f;
    shot.lineDelay = 0.1f;
    return shot;
}

Shot HomingShot() {
    Shot shot = Record(ShotKind::Homing, 20, 2.3f, 0.5f, 8.f);
    shot.lineDelay = 0.01f;
    shot.homingAngleSpeed = 90.f;
    return shot;
}

Shot SpiralMultiLeftShot() {
    Shot shot = Record(ShotKind::MultiSpiral, 20, 2.3f, 0.5f, 4.f);
    shot.wayNum = 4;
    shot.shiftAngle = 11.f;
    shot.lineDelay = 0.05f;
    return shot;
}

void Read(const Data& data, LV24BOSS& row) {
    data.AllowOnly({"mau", "randomAimingShot", "spiralLeftShot", "fiveWayShot1", "homingShot", "fiveWayShot2",
                    "spiralMultiLeftShot"});
    data.Optional("mau", row.mau);
    for (const auto& [name, record] : kRecords) data.Optional(name, row.*record);
}

void LV24_W10_BOSS::OnSetUpBoss() {
    BeGinSetUpBoss();
    auto& table = templateBossDailyChallenger2;
    table.Blend(BlendRow);
    const LV24BOSS& row = table.At(table.daily, dokho);
    SetScaledHealth(row.mau);

    shotCtrl->shots.clear();
    for (const auto& [name, record] : kRecords) shotCtrl->shots.push_back(row.*record);
    shotCtrl->StartShotRoutine();
}

}  // namespace hf
