/*
 * Translates the records of levels, endless mode and the try-out into values on the two spawners,
 * and returns the actors that play the wave: a spawner, joined where there is one by the
 * formation's mover or the boss's. Level records are scaled by the chosen difficulty, while the
 * others are taken nearly as they stand. The units appear only when the actors are run. The
 * spawners are reused from wave to wave, so a value that a function here doesn't write still holds
 * what was there before.
 */
#include "waves/WaveBuilder.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "bosses/BOSS.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "core/texts/PopupPaper.h"
#include "session/Done_GameController.h"
#include "session/hud/UIGameplayManager.h"
#include "session/hud/Warning.h"
#include "session/results/FormWinDailyChallenger.h"
#include "waves/InfoWave.h"
#include "waves/InstantiateMeteorite.h"
#include "waves/WaveManager.h"
#include "waves/levels/Level_Of_Difficulty.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

const EachDifficulty& ChosenDifficulty() {
    // `at` throws if the stored difficulty has no entry in the table.
    return Level_Of_Difficulty::Curent->eachDifficulty.at(Stored::difficulty.Get());
}

// Cuts the fraction off instead of rounding: 1.5 times 5 gives 7.
int Scaled(float factor, int value) { return int(factor * float(value)); }

int BaseScore(int level) { return 10 * level + 100; }

// Mini-bosses have three more rows, for the second half of the campaign.
int CampaignBossRow(int level, int id) {
    // With a base row of 2, boss 16 fights in row 2 at level 29 and in row 5 from level 30 on.
    return ChosenDifficulty().difficultyBoss.dokhoBoss + (level >= 30 && id >= 16 ? 3 : 0);
}

// The daily boss grows with the player's progress; a paid run is easier.
int DailyBossRow() {
    // A boss that the player chose brings its own stored row, which skips the limits below.
    if (kHasChosenBoss.Get()) return Stored::difficultbossHackChalenger.Get();
    const int run = Stored::typeResult.Get();
    // Whole-number division: level 27 gives 5 - 1 = 4, or 2 for a doubled or fourfold run. Levels
    // below 10 end at row 0, and row 9 is reached at level 50, or at 60 with the reduction.
    return std::clamp(
        Stored::LevelName.Get() / 5 - 1 - (run == DailyRun::kDoubled || run == DailyRun::kFourfold ? 2 : 0), 0, 9);
}

// Leaves `xacSuatRaBP` alone; callers that need a certain share set it themselves.
void SetDrops(UnitSpawner& spawner, const auto& record) {
    spawner.xaxsuat_raqua = record.mypresent;
    spawner.xacSuatRaQua = record.xacSuatRaQua;
}

// The aim and the wait before the first single egg are not touched, so they keep their earlier
// values.
void SetEggGun(UnitSpawner& spawner, const VelocytyBoom& gun) {
    spawner.eggs.israndom = gun.israndom;
    spawner.eggs.isall = gun.isall;
    spawner.eggs.max = gun.max;
    spawner.eggs.delay = gun.delay;
    spawner.eggs.firerate = gun.fireRate;
    spawner.eggs.speed = gun.speed;
}

}  // namespace

// Keeps references to the manager's spawners, so the builder must not outlive them. The level is
// read once, here; a later change of the stored one goes unnoticed.
WaveBuilder::WaveBuilder(WaveManager& waves)
    : waves(waves),
      spawner(*waves.infoWave),
      stream(*waves.instantiateMeteoriteControll),
      levelCurrent(Stored::mandangchon.Get()) {}

WaveBuilder::Actors WaveBuilder::ForLevel(const DataLevel::InfoLevel::Basic& record) {
    const DifficultyBasic& factor = ChosenDifficulty().difficultyBasic;
    const int formation = record.TypeOfWave;
    const int playType = Stored::typePlay.Get();
    if (playType == PlayType::kCampaign || playType == PlayType::kDesigned)
        ManagerUIIngame::current->warning->SetSoHieuWave(formation);

    SetUpHens(formation, record.soluongType30);
    // The letter figures are crowded, so their units are weaker.
    const float crowd = formation == 31 || formation == 32 ? 0.7f : 1.f;
    // A letter figure with 100 hit points and a factor of 1.5 comes to 105 instead of 150.
    spawner.health = int(factor.health * (crowd * float(record.health)));
    spawner.score = Scaled(factor.score, BaseScore(levelCurrent));
    spawner.isEgg = record.istrung;
    spawner.isEnemyShootOnDie = record.isnhim;
    spawner.amountBullet = Scaled(factor.soluonggai, record.soluonggai);
    SetDrops(spawner, record);
    spawner.xacSuatRaBP = record.xacSuatRaBP;

    spawner.SetDiveAndGunKind(record.findAndKill);
    // The scaling has to follow `SetDiveAndGunKind`, which overwrites the whole dive. `timeBegin`
    // stays as recorded.
    spawner.dive.timespace *= factor.timespace;
    spawner.dive.wait_for_fly *= factor.waitForFly;

    // Copied afresh from the record before it is scaled, so the factors don't multiply up when
    // waves follow one another.
    spawner.mutibullet = record.mutibullet;
    spawner.mutibullet.wayNum = Scaled(factor.waveNum, record.mutibullet.wayNum);
    spawner.mutibullet.bulletSpeed *= factor.bulletSpeed;
    spawner.mutibullet.giancach *= factor.giancach;

    const auto& eggs = record.veloboom;
    // Only these two early levels may switch the single eggs off.
    if (levelCurrent == 1 || levelCurrent == 2) spawner.eggs.israndom = eggs.isRandom;
    spawner.eggs.timeTobeginFire = eggs.timeTobeginFire;
    spawner.eggs.max = factor.voloboom_max * float(eggs.max);
    spawner.eggs.isall = eggs.isall;
    spawner.eggs.delay = eggs.delay * factor.delay;
    spawner.eggs.firerate = eggs.fireRate * factor.fireRate;
    spawner.eggs.speed = eggs.speed * factor.bulletSpeed;
    spawner.eggs.IsFindPlayer = eggs.IsFindPlayer;
    spdlog::debug("Speed Egg = {}", spawner.eggs.speed);

    spawner.SetAnimationByLevelAndWave(levelCurrent);
    // The timing of a level's record goes directly to the mover, whereas `SetUpUnscaled` passes it
    // on through `TIME`. Formations without a mover skip this.
    if (const auto mover = waves.Formation(formation))
        mover->SetTime(record.timeRun, record.typeElectric, record.typeOption);
    return WithFormation();
}

WaveBuilder::Actors WaveBuilder::ForLevel(const DataLevel::InfoLevel::Meteorite& record) {
    const DifficultyMeteorite& factor = ChosenDifficulty().difficultyMeteorite;
    stream.isRock = record.isMeteorite;
    stream.SetAnimationMeteorite(levelCurrent);
    // This is a wait, not a rate: a larger factor makes the stream thinner.
    stream.fireRate = record.fireRate * factor.fireRate * Done_GameController::heSoTiLeManHinh;
    stream.kmin = record.scaleMin * factor.kmin;
    stream.kmax = record.scaleMax * factor.kmax;
    stream.speedx = record.speedx;
    stream.speedy = record.speedy * factor.speedy;
    stream.Electric = record.typeElectric;

    stream.isEgg = record.isTrung;
    if (record.isTrung) stream.HealthOfEgg = Scaled(factor.health, record.health);
    // For eggs the record's two numbers swap roles: `health` is the shell's and `healthOfEgg` the
    // total. With 100 and 300 at a factor of 1, the egg has 100 and the chick the remaining 200,
    // so the total must be the larger one.
    stream.health_of_rock = Scaled(factor.health, record.isTrung ? record.healthOfEgg : record.health);
    stream.isEnemyShootOnDie = record.isNhim;
    stream.amountBullet = record.soluonggai;
    stream.SetDiveAndGunKind(record.findAndKill);
    stream.mutibullet = record.mutibullet;
    stream.Setdanduoi = record.Setdanduoi;
    SetDrops(stream, record);
    stream.xacSuatRaBP = record.xacSuatRaBP;
    // Rocks have no use for the egg gun, so its values stay as they are.
    if (stream.isRock) return {stream};

    const auto& eggs = record.veloboom;
    const bool linked = record.typeElectric == 1;
    // Linked hens lay neither single eggs nor volleys, whatever the record says.
    stream.eggs.israndom = eggs.isRandom && !linked;
    stream.eggs.isall = eggs.isall && !linked;
    stream.eggs.max = factor.veloboom_max * float(eggs.max);
    stream.eggs.delay = eggs.delay;
    stream.eggs.firerate = eggs.fireRate;
    // From level 41 on, eggs fly a fifth slower: a speed of -5 at a factor of 1 becomes -4.
    stream.eggs.speed = (levelCurrent > 40 ? 0.8f : 1.f) * eggs.speed * factor.veloboom_speed;
    stream.eggs.IsFindPlayer = eggs.IsFindPlayer;
    return {stream};
}

WaveBuilder::Actors WaveBuilder::ForLevel(const DataLevel::InfoLevel::BOSS& record) {
    const ManagerUIIngame& screens = *ManagerUIIngame::current;
    const PopupPaper& texts = *PopupPaper::Current;
    const std::string& name = texts.NameBoss.at(record.ID_BOSS);
    screens.formWinChallenger->SetNameBoss(name);

    const int playType = Stored::typePlay.Get();
    // Campaign and boss mode take the row from the chosen difficulty. Any other mode uses the
    // daily row and also shows the boss's name in a coloured title.
    if (playType == PlayType::kCampaign || playType == PlayType::kBoss) {
        spawner.dokhoBoss = CampaignBossRow(levelCurrent, record.ID_BOSS);
    } else {
        spawner.dokhoBoss = DailyBossRow();
        screens.uiGameplayManager->UpdatetxtLevel_titleBoss("<color=\"#00D2D9\">" + texts.NameBossInGame + "</color>" +
                                                            name);
    }
    spdlog::debug("TypeOfWaveBoss {}", record.TypeOfWave);
    return SetUpBoss(record.ID_BOSS, BaseScore(levelCurrent), record.TypeOfWave);
}

WaveBuilder::Actors WaveBuilder::ForEndless(const Basic& record) {
    spdlog::debug("Type of Wave = Type{}", record.TypeOfWave);
    ManagerUIIngame::current->warning->SetSoHieuWave(record.TypeOfWave);
    return SetUpUnscaled(record);
}

// Writes neither the egg flag, the link between hens, the kind of gun nor the dive, so a stream
// keeps those from the scene or an earlier wave.
WaveBuilder::Actors WaveBuilder::ForEndless(const Meteorite& record) {
    stream.isRock = record.isRock;
    stream.health_of_rock = record.health;
    // Shortens the recorded wait: 1 second becomes 0.7.
    stream.fireRate = record.fireRate * 0.7f;
    stream.kmin = record.kmin;
    stream.kmax = record.kmax;
    stream.speedx = record.speedx;
    stream.speedy = record.speedy;
    SetDrops(stream, record);
    if (!stream.isRock) {
        SetEggGun(stream, record.veloboom);
        // Must come after `SetEggGun`, which copies the record's flag. Streams in endless mode
        // have no volleys.
        stream.eggs.isall = false;
    }
    return {stream};
}

WaveBuilder::Actors WaveBuilder::ForEndless(const BOSSEX& record) {
    // The record names the row itself, so the chosen difficulty plays no part.
    spawner.dokhoBoss = record.capdo;
    return SetUpBoss(record.ID_BOSS, record.score, 0);
}

WaveBuilder::Actors WaveBuilder::ForTryOut(const Basic& record) {
    // Set here because `SetUpUnscaled` doesn't write it.
    spawner.xacSuatRaBP = 45.f;
    return SetUpUnscaled(record);
}

WaveBuilder::Actors WaveBuilder::ForTryOut(const BOSSEX& record) { return SetUpBoss(record.ID_BOSS, 100, 0); }

void WaveBuilder::SetUpHens(int formation, int singleGroup) {
    spawner.SetChickenDone();
    spawner.IsBossOnSpaw = false;
    // Has to be stored before the group sizes are fetched, as `SetArrCountEnemyEachGroup` looks
    // them up by this number.
    spawner._typeOfWave = formation;
    spawner.scale = Done_GameController::heSoTiLeManHinh * WaveManager::scaleEnemyBasic;
    spawner.SoLuongType30 = singleGroup;
    if (singleGroup != 0) {
        // A number of 8 makes one group of eight under the first anchor, and the formation's own
        // sizes are ignored.
        spawner.arrCountEnemyEachGroup = {singleGroup};
    } else {
        spawner.SetArrCountEnemyEachGroup();
    }
}

WaveBuilder::Actors WaveBuilder::SetUpUnscaled(const Basic& record) {
    SetUpHens(record.TypeOfWave, record.soluongType30);
    spawner.TIME = record.TIME;
    spawner.isEgg = record.istrung;
    // As in the streams, an egg record holds the shell's hit points in `health` and the total in
    // `healthOfEgg`.
    if (record.istrung) spawner.HealthOfEgg = record.health;
    spawner.health = record.istrung ? record.healthOfEgg : record.health;
    spawner.score = record.score;
    spawner.isEnemyShootOnDie = record.isnhim;
    spawner.amountBullet = record.soluonggai;
    spawner.SetDiveAndGunKind(record.findAndKill);
    spawner.mutibullet = record.mutibullet;
    spawner.Setdanduoi = record.Setdanduoi;
    SetEggGun(spawner, record.veloboom);
    SetDrops(spawner, record);
    // The looks are chosen by formation, so this must follow `SetUpHens`.
    spawner.SetSkinToEnemy();
    return WithFormation();
}

// Apart from the formation and the hit points, the wave runs on the defaults of a fresh record.
WaveBuilder::Actors WaveBuilder::SetUpParade(int formation) {
    Basic record;
    record.TypeOfWave = formation;
    record.health = 100;
    return SetUpUnscaled(record);
}

WaveBuilder::Actors WaveBuilder::WithFormation() const {
    Actors actors{spawner};
    // Relies on the number that `SetUpHens` stored. Without a mover, the spawner is the only
    // actor.
    if (const auto mover = waves.Formation(spawner._typeOfWave)) actors.emplace_back(mover);
    return actors;
}

// Any formation but the one for two bosses means a single boss, so that no record leaves a wave that can't end.
WaveBuilder::Actors WaveBuilder::SetUpBoss(int id, int score, int formation) {
    const bool pair = formation == InfoWave::kHeavyFormation;
    spawner.SetBossDone(id);
    spawner.ID_BOSS = id;
    // Makes the spawner hand its units the boss's id and row in place of hit points, and skip the
    // hens' looks.
    spawner.IsBossOnSpaw = true;
    spawner.scale = Done_GameController::heSoTiLeManHinh;
    spawner.score = score;
    // Both bosses of a pair come from the same template and stand in one group, under the first
    // anchor.
    spawner.arrCountEnemyEachGroup = {pair ? 2 : 1};
    if (pair) return {spawner, waves.Formation(formation)};

    // A single boss has a mover of its own, which is set up by the boss's id before the wave
    // starts.
    waves.boss->SetTimeRunAndY(id);
    return {spawner, waves.boss};
}

}  // namespace hf
