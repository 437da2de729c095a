/*
 * Brings the fighter into play, at the start and after a death, and runs the level clock.
 * ReSpawFighter takes a life and then either ends the run through SauKhiChet or adjusts the bullet
 * level and starts WaitSpawFighter. On the first spawn that routine also applies VIP benefits and
 * boosters and flies the fighter in. Play counts as on once the routine sets Game_state, and
 * countRevial tells the first spawn from later ones.
 */
#include "core/texts/LocalizationManager.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "meta/vip/VipStatic.h"
#include "services/Vek_Interface.h"
#include "session/controller/Shared.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/fighter/ManageSekeletonPlayer.h"

namespace hf {

using namespace controller;

namespace {

constexpr Vec2 kSpawnPoint{0.f, -4.f};
constexpr float kRespawnDelay = 2.f;
constexpr int kBoosterQuest = 107;

// Whether the booster was taken into this level, which counts for a daily task.
bool UseBooster(BoosterType booster) {
    // The flag stays set here; SetBoosterBeforeStartGame clears the flags together at its end,
    // after StartingFighter has read them too.
    if (Stored::GetBoosterUse(booster) != 1) return false;
    Stored::SetAddQuest(kBoosterQuest, 1);
    return true;
}

// The first fighter that is on trial or taken as a booster; else the basic one.
int StartingFighter() {
    for (int id = 1; id < kFighterCount; ++id) {
        // Needs the fighter boosters to lie in a row in the enum: id 3 is Fighter1 + 2.
        const auto booster = BoosterType(int(BoosterType::Fighter1) + id - 1);
        if (Stored::GetBoosterUse(booster) == 1 || Stored::idFighterTest.Get() == id) return id;
    }
    return 0;
}

int LevelAfterDeath(int level) {
    // Endless halves the level, rounding up, so 9 becomes 5 and 1 stays 1. Elsewhere 1 can become
    // 0, which Rearm lifts to 1 again.
    if (Playing(PlayType::kEndless)) return (level + 1) / 2;
    return Playing(PlayType::kDailyChosenFighter) ? level : level - 1;
}

}  // namespace

void Done_GameController::ReSpawFighter() {
    countingTimeLost = false;
    Time::scale = 1.f;
    // The first spawn takes a life too: from 3 it leaves 2, and the second death after that
    // reaches 0 and ends the run.
    --life;
    Turn_Off_Fire();
    manageSkeletonPlayer->HideSkeletonAnimationFighter();
    fighter->SetPosition(kSpawnPoint).SetActive(false);
    Hud().UpdateLife(life);

    if (life <= 0) {
        Sounds().PlaySound(Sfx::kFighterDown);
        Sounds().PlaySound(Sfx::kLastLife);
        return SauKhiChet();
    }
    levelOfBullet = LevelAfterDeath(levelOfBullet);
    StartRoutine(WaitSpawFighter());
}

Routine Done_GameController::WaitSpawFighter() {
    playerdied = false;
    const bool isFirst = countRevial <= 0;
    if (isFirst) {
        fighter->SetActive(true);
        SetBoosterBeforeStartGame();
        FlyIn();
        co_await Seconds(4.f);
    }
    co_await Seconds(kRespawnDelay);

    fighter->SetActive(true);
    if (!isFirst) ShowImagePlayer(typeFighter);
    // Has to come before Addition_Bullet, which does nothing while play is off.
    Game_state = true;
    levelClock.Stop();
    levelClock = StartRoutine(Time_On_Level());
    Addition_Bullet(0);
    doneDestroyByContactPlayer().vodich();
    kAttackBanner.Show();
    Hud().UpdateLife(life);
    ++countRevial;
}

void Done_GameController::FlyIn() {
    // The way up ends at 2.5 s and the way back runs from 3.5 to 6 s, which matches the 4 + 2
    // seconds that WaitSpawFighter waits.
    constexpr float kLeg = 2.5f, kTurnBackAt = 3.5f;
    fighter->SetPosition(kSpawnPoint);
    movePlayer1 = Tween::Move(*fighter, {0.f, -1.f}, kLeg);
    movePlayer2 = Tween::Move(*fighter, kSpawnPoint, kLeg).Delay(kTurnBackAt);
    Tween::Scale(*fighter, 1.5f, kLeg);
    Tween::Scale(*fighter, 1.f, kLeg).Delay(kTurnBackAt);
}

void Done_GameController::SetBoosterBeforeStartGame() {
    kBulletLevelBanner.Show();
    levelOfBullet += VipStatic::BenefitInt(VipBenefit::kBulletLevels);

    if (UseBooster(BoosterType::B)) {
        Vek_Interface::Current->LogEventString("BuyB");
        ++levelOfBullet;
    }
    if (UseBooster(BoosterType::P)) {
        Vek_Interface::Current->LogEventString("BuyP");
        ManageSpawPresent::current->SetCountEnemytoSpawPow();
    }
    if (UseBooster(BoosterType::Life)) AddLife(1);
    if (UseBooster(BoosterType::Rocket)) Hud().newTenlua->SetActive(true);
    if (UseBooster(BoosterType::Shield)) {
        if (Button* button = Hud().newKhien->SetActive(true).Find<Button>()) button->SetEnabled(true);
    }

    ShowImagePlayer(StartingFighter());
    if (typeFighter != 0) {
        Translate_Type_Player(typeFighter);
        Stored::SetAddQuest(kBoosterQuest, 1);
    }

    Stored::idFighterTest.Set(0);
    for (int booster = 0; booster < kBoosterCount; ++booster) Stored::SetBoosterUse(BoosterType(booster), 0);
}

Routine Done_GameController::Time_On_Level() {
    while (true) {
        while (Time::scale == 0.f) co_await NextFrame();
        if (life <= 0 || !is_check_time) co_return;
        // A second is counted as soon as the clock starts, so a respawn, which restarts it, adds
        // one at once.
        ++time_level;
        if (language) Hud().UpdateTime(Tr("TimeInGame") + " " + std::to_string(time_level));
        co_await Seconds(1.f);
    }
}

}  // namespace hf
