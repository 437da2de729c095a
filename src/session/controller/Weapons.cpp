/*
 * Keeps the fighter's form, its bullet level and power mode in step with each other and with the
 * guns. Turn_Off_Fire stops the guns and clears power; after it either Rearm fires at the new
 * level or OnPow switches power on. Power ends through a delayed call to Change_Status, filed
 * under one name so that a restart can replace it. The last two methods serve the preview on the
 * fighter screen and don't depend on Game_state.
 */
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/base/Time.h"
#include "meta/fighters/FormFighter.h"
#include "meta/vip/VipStatic.h"
#include "session/controller/Shared.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/fighter/ManageSekeletonPlayer.h"
#include "session/fighter/PlayerControll.h"
#include "session/guns/ManageObjectPoolPlayer.h"

namespace hf {

using namespace controller;

namespace {

// From this bullet level on, a transformer flies as a robot.
constexpr int kRobotLevel = 5;
constexpr float kPowerSeconds = 10.f, kBoughtPowerSeconds = 12.f, kPowerWarningSeconds = 2.f;
constexpr float kPowerScrollFactor = 10.f;
constexpr std::string_view kEndOfPower = "Change_Status";

bool OwnsTransformer(int fighter) { return Stored::kTransformed[fighter].Get() == 1; }

bool IsTransformer(int fighter) { return OwnsTransformer(fighter) || LendsTransformer(); }

int RestingForm(bool isTransformer, int level) {
    return isTransformer && level >= kRobotLevel ? FighterForm::kRobot : FighterForm::kShip;
}

}  // namespace

void Done_GameController::ShowForm(int form) const { manageSkeletonPlayer->SetAnimCharacter(typeFighter, form); }

void Done_GameController::ShowImagePlayer(int idFighter) {
    typeFighter = idFighter;
    manageSkeletonPlayer->HideSkeletonAnimationFighter();
    manageSkeletonPlayer->SetSkinFighterOrTransform(idFighter);
}

void Done_GameController::Turn_Off_Fire() {
    power = false;
    const bool isTransformer = IsTransformer(typeFighter);
    ShowForm(RestingForm(isTransformer, levelOfBullet));
    if (const auto* control = fighter->Find<PlayerControll>(); control && !isTransformer)
        control->ActiveWingOfPower(false);
    manageObjectPoolPlayer->TurnOffFire();
}

// Moves the bullet level by `step` within the fighter's limit, and fires at it.
void Done_GameController::Rearm(int step) {
    // Level 13, which the boss mode sets, becomes 10 under a limit of 10, and level 0 becomes 1.
    levelOfBullet = std::min(std::max(1, levelOfBullet + step), Stored::GetLimitLv(typeFighter));
    manageObjectPoolPlayer->AdditionBullet(levelOfBullet);
}

void Done_GameController::Addition_Bullet(int step) {
    if (!Game_state) return;
    Sounds().PlaySound(Sfx::kPowerUp);
    if (power) {
        // The limit applies again when power mode ends.
        ++levelOfBullet;
    } else {
        // Runs before Rearm and so shows the form of the old level: from 4 to 5 the ship appears
        // first, and then the change into the robot plays.
        Turn_Off_Fire();
        Rearm(step);
        if (step == 1 && levelOfBullet >= kRobotLevel && OwnsTransformer(typeFighter)) ShowForm(FighterForm::kToRobot);
    }
    UpdateBullet();
}

void Done_GameController::UpdateBullet() const {
    if (!InGameplayScene()) return;
    if (power) return Hud().UpdatePower("S-MAX");
    Hud().UpdatePower(levelOfBullet < Stored::GetLimitLv(typeFighter) ? std::to_string(levelOfBullet) : "max");
}

void Done_GameController::Translate_Type_Player(int idFighter) {
    if (idFighter == typeFighter) {
        Addition_Bullet(1);
    } else if (power) {
        ShowImagePlayer(idFighter);
        DoimaybaykhidangPow();
        // OnPow goes by owned transformers and puts wings on a lent one; here the lent one gets
        // its power form and loses the wings.
        if (IsTransformer(idFighter)) ShowForm(FighterForm::kToPower);
        playerControll().ActiveWingOfPower(!IsTransformer(idFighter));
    } else {
        ShowImagePlayer(idFighter);
        Addition_Bullet(0);
        if (IsTransformer(idFighter) && levelOfBullet == kRobotLevel) ShowForm(FighterForm::kToRobot);
    }
    UpdateBullet();
}

// --- Power mode

void Done_GameController::Turn_On_StatePow() {
    kPowerBanner.Show();
    const auto extra = float(VipStatic::BenefitInt(VipBenefit::kPowerSeconds));
    // A bought power with 3 extra seconds lasts 15, while countDownPow starts at 13, so the
    // warning comes after 11 seconds, 4 before the end.
    const float seconds = (ManageSpawPresent::current->isPowBuy ? kBoughtPowerSeconds : kPowerSeconds) + extra;
    timeOutPow = Time::Now() + seconds;
    isNhapNhay = true;
    // The warning doesn't know of the booster's two more seconds.
    countDownPow = kPowerSeconds + extra;
    RestartPower(seconds);
}

// Keeps the end where it was: with a swap 4 seconds into a power of 10, 6 are left.
void Done_GameController::DoimaybaykhidangPow() { RestartPower(timeOutPow - Time::Now()); }

void Done_GameController::RestartPower(float seconds) {
    Sounds().PlaySound(Sfx::kPowerUp);
    OnPow();
    UpdateBullet();
    if (SpeedIncreedBackGroundIncredEarnPow <= 1.f) SpeedIncreedBackGroundIncredEarnPow = kPowerScrollFactor;
    // Without this the end scheduled for an earlier power would cut the new one short.
    CancelInvoke(kEndOfPower);
    Invoke(kEndOfPower, seconds, [this] { Change_Status(); });
}

void Done_GameController::OnPow() {
    // Has to come first, since it sets power to false.
    Turn_Off_Fire();
    power = true;
    if (OwnsTransformer(typeFighter)) {
        ShowForm(FighterForm::kToPower);
    } else {
        playerControll().ActiveWingOfPower(true);
    }
    manageObjectPoolPlayer->OnPow();
}

void Done_GameController::CountPowerDown() {
    if (!Game_state || !power) return;
    countDownPow -= Time::Delta();
    // The exchange is reached just below 2 seconds and clears isNhapNhay, so the tween starts once
    // for each Turn_On_StatePow.
    if (countDownPow < kPowerWarningSeconds && std::exchange(isNhapNhay, false)) playerControll().TweenChildWing();
}

void Done_GameController::Change_Status() {
    if (!playerdied) {
        // Clears power before Addition_Bullet(0); with power still on, that call would raise the
        // level by one instead of bringing it back within the limit.
        Turn_Off_Fire();
        Addition_Bullet(0);
    }
    SpeedIncreedBackGroundIncredEarnPow = 1.f;
    ManageSpawPresent::current->isPowBuy = false;
    UpdateBullet();
}

// --- The preview of the fighter screen

void Done_GameController::Turn_Off_FireShopFighter() {
    power = false;
    const FormFighter& screen = *Home().formFighter;
    const int shown = screen.indexChooseFighter;
    // For an owned transformer, level 0 shows the ship while the screen is open, and the next
    // Rearm lifts it to at least 1; otherwise kRobotLevel shows the robot.
    if (OwnsTransformer(shown)) levelOfBullet = screen.IsShown() ? 0 : kRobotLevel;
    manageSkeletonPlayer->SetAnimCharacter(shown, RestingForm(IsTransformer(shown), levelOfBullet));
    manageObjectPoolPlayer->TurnOffFire();
}

void Done_GameController::Addition_BulletShopFighter(int step) {
    spdlog::debug("Addition_BulletShopFighter {}", step);
    Sounds().PlaySound(Sfx::kPowerUp);
    if (power) {
        ++levelOfBullet;
        return;
    }
    Turn_Off_Fire();
    Rearm(step);
    if (step == 1 && levelOfBullet == kRobotLevel && OwnsTransformer(typeFighter)) ShowForm(FighterForm::kToRobot);
}

}  // namespace hf
