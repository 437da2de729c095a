/*
 * Runs a boss whose whole attack is six shot records held in one table row. The builder functions
 * give the records their starting values, Read lets the data replace them by name, and BlendRow
 * fills a row from a first and a last one. At set-up the records of the chosen row go to the shot
 * controller in the order of kRecords, so that list decides the firing order as well as the keys
 * and the blending.
 */
#include "bosses/campaign/LV24_W10_BOSS.h"

#include "engine/patterns/ShotController.h"

namespace hf {
namespace {

// In the order of firing.
constexpr std::pair<std::string_view, Shot LV24BOSS::*> kRecords[]{
    {"randomAimingShot", &LV24BOSS::randomAimingShot}, {"spiralLeftShot", &LV24BOSS::spiralLeftShot},
    {"fiveWayShot1", &LV24BOSS::fiveWayShot1},         {"homingShot", &LV24BOSS::homingShot},
    {"fiveWayShot2", &LV24BOSS::fiveWayShot2},         {"spiralMultiLeftShot", &LV24BOSS::spiralMultiLeftShot}};

// Every record's bullets may live four seconds, if it turns their release on.
Shot Record(Shot shot) {
    shot.autoReleaseTime = 4.f;
    return shot;
}

// Fields that are not touched here, such as wayNum, shiftAngle and lineDelay, keep what the row
// already holds.
void BlendRow(LV24BOSS& row, const LV24BOSS& first, const LV24BOSS& last, int step) {
    row.mau = Blended(first.mau, last.mau, step);
    for (const auto& [name, record] : kRecords) {
        Shot& shot = row.*record;
        const Shot &from = first.*record, &to = last.*record;
        for (const auto field :
             {&Shot::bulletSpeed, &Shot::randomSpeedMin, &Shot::randomSpeedMax, &Shot::homingAngleSpeed}) {
            shot.*field = Blended(from.*field, to.*field, step);
        }
        // The count and the pause are taken unblended from the first row, so the last row's values
        // for them have no effect.
        shot.bulletNum = from.bulletNum;
        shot.afterDelay = from.afterDelay;
    }
}

}  // namespace

Shot RandomAimingShot() {
    return Record({.kind = ShotKind::RandomLockOn,
                   .afterDelay = 3.f,
                   .bulletNum = 30,
                   .bulletSpeed = 4.f,
                   .randomRangeSize = 45.f,
                   .randomSpeedMin = 2.f,
                   .randomSpeedMax = 3.5f,
                   .randomDelayMin = 0.f,
                   .randomDelayMax = 0.f});
}

Shot SpiralLeftShot() {
    return Record({.kind = ShotKind::Spiral,
                   .afterDelay = 5.f,
                   .bulletNum = 100,
                   .bulletSpeed = 2.2f,
                   .shiftAngle = 11.f,
                   .lineDelay = 0.01f});
}

Shot FiveWayShot() {
    return Record({.kind = ShotKind::NWay,
                   .afterDelay = 3.f,
                   .bulletNum = 30,
                   .bulletSpeed = 3.f,
                   .accelerationSpeed = 0.5f,
                   .wayNum = 4,
                   .betweenAngle = 10.f,
                   .lineDelay = 0.1f});
}

Shot HomingShot() {
    return Record({.kind = ShotKind::Homing,
                   .afterDelay = 8.f,
                   .bulletNum = 20,
                   .bulletSpeed = 2.3f,
                   .accelerationSpeed = 0.5f,
                   .lineDelay = 0.01f,
                   .homingAngleSpeed = 90.f});
}

Shot SpiralMultiLeftShot() {
    return Record({.kind = ShotKind::MultiSpiral,
                   .afterDelay = 4.f,
                   .bulletNum = 20,
                   .bulletSpeed = 2.3f,
                   .accelerationSpeed = 0.5f,
                   .wayNum = 4,
                   .shiftAngle = 11.f,
                   .lineDelay = 0.05f});
}

void Read(const Data& data, LV24BOSS& row) {
    // These keys repeat the names in kRecords, so a new record has to be added in both places.
    data.AllowOnly({"mau", "randomAimingShot", "spiralLeftShot", "fiveWayShot1", "homingShot", "fiveWayShot2",
                    "spiralMultiLeftShot"});
    data.Optional("mau", row.mau);
    for (const auto& [name, record] : kRecords) data.Optional(name, row.*record);
}

void LV24_W10_BOSS::OnSetUpBoss() {
    BeGinSetUpBoss();
    auto& table = templateBossDailyChallenger2;
    table.Blend(BlendRow);
    // The daily rows are named outright here, whatever the kind of fight.
    const LV24BOSS& row = table.At(table.daily, dokho);
    SetScaledHealth(row.mau);

    // Clearing first keeps a repeated set-up from queuing the shots twice. The controller receives
    // copies, so changes to its list leave the table row as it was.
    shotCtrl->shots.clear();
    for (const auto& [name, record] : kRecords) shotCtrl->shots.push_back(row.*record);
    shotCtrl->StartShotRoutine();
}

}  // namespace hf
