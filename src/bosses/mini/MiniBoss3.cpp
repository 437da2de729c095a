/*
 * Throws out small bodies one at a time, then hurls them at the fighter in turn. The rig's events
 * drive the first part through HandleEvent: ThrowOut releases a body and FinishThrowOut counts it.
 * When CounBossRuning reaches SoMiniBoss, isFire lets OnUpdate aim and hurl, and raises the limit
 * below which a body is beaten. A defeat lowers the count and starts a new throw, while the
 * hurling goes on.
 */
#include "bosses/mini/MiniBoss3.h"

#include "bosses/mini/Beat.h"
#include "bosses/mini/Moves.h"
#include "core/screens/ManageUIAllScene.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/contacts/Body.h"
#include "engine/contacts/Collider.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"
#include "session/backgrounds/FormAllBackGound.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {
namespace {

constexpr int kDefeatSound = 6, kFirstWallSound = 32, kBounceSound = 33, kHurlSound = 34;
// A body with fewer hit points than this is beaten.
constexpr float kLeastHealth = 100.f;
constexpr float kAimTime = 3.f, kHurlTime = 4.f, kTurnRate = 5.f, kGravityScale = 0.5f;

void SetWalls(bool closed) {
    const Ref<Object> walls = ManageUIAllScene::current->formAllBackGround->Physical_interaction_miniBoss_3;
    if (walls) walls->SetActive(closed);
}

}  // namespace

Columns<MiniBoss3Row> MiniBoss3Row::Layout() {
    return {{"Health_BigBoss", &MiniBoss3Row::Health_BigBoss},
            {"Health_SmallBoss", &MiniBoss3Row::Health_SmallBoss},
            {"CountSmallBoss", &MiniBoss3Row::CountSmallBoss, RowBlend::Kept},
            {"Force", &MiniBoss3Row::Force},
            {"BounCiness", &MiniBoss3Row::BounCiness, RowBlend::Tenths}};
}

void MiniBoss3_small_Boss::OnCollisionEnd(Collider& other) {
    // By the end of the contact the velocity is that of the rebound, so the picture turns to the
    // new course.
    object.SetRotation(AngleOf(rigidbody2->velocity) + 90.f);
    Sounds().PlaySound(other.object.name == "1" ? kFirstWallSound : kBounceSound);
}

void MiniBoss3::OnStart() {
    skeleton->events.Connect(this, [this](const std::string& event) { HandleEvent(event); });
}

void MiniBoss3::OnSetUpBoss() {
    ChooseRow();
    for (const Ref<MiniBoss3_small_Boss>& small : MiniBoss3SmallBosses) {
        small->done->controller = controller;
        small->done->SetHealthToBoss(row.Health_SmallBoss);
        small->rigidbody2->bounciness = row.BounCiness;
    }
    // At least 1, because AimAndHurl takes a remainder by this number.
    SoMiniBoss = std::clamp(row.CountSmallBoss, 1, int(MiniBoss3SmallBosses.size()));
    SetHealth(row.Health_BigBoss);
    skeleton->Play("throw", false);
    SetWalls(true);
}

void MiniBoss3::OnDisableBoss() {
    DisableBoss();
    // Has to fall together with SoMiniBoss, since AimAndHurl would otherwise divide by zero.
    isFire = false;
    SoMiniBoss = 0;
    SetWalls(false);
    for (const Ref<MiniBoss3_small_Boss>& small : MiniBoss3SmallBosses) {
        small->object.SetActive(false);
        small->effect->SetActive(false);
    }
}

void MiniBoss3::HandleEvent(const std::string& event) {
    if (event == "throw") ThrowOut();
    if (event == "throwEnd") FinishThrowOut();
    // ThrowOut restarts the count, so while bodies are lacking, the second beat after a throw
    // calls for the next.
    if (event == "beat" && ++CountTimeIdle1 > 1 && CounBossRuning < SoMiniBoss) skeleton->Play("throw", false);
}

void MiniBoss3::ThrowOut() {
    CountTimeIdle1 = 0;
    if (CounBossRuning >= SoMiniBoss) return;
    for (int i = 0; i < SoMiniBoss; ++i) {
        const MiniBoss3_small_Boss& small = *MiniBoss3SmallBosses[i];
        // The first hidden body is taken, so a beaten one returns in its own slot and to its own
        // side: 0 and 2 towards negative x, 1 towards positive x.
        if (small.object.IsActive()) continue;
        small.done->currentHealth = row.Health_SmallBoss;
        small.object.SetPosition(Ga->Position()).SetActive(true);
        small.rigidbody2->gravityScale = kGravityScale;
        small.rigidbody2->AddImpulse({i % 2 == 0 ? -row.Force : row.Force, 0.f});
        small.effect->SetActive(false);
        return;
    }
}

void MiniBoss3::FinishThrowOut() {
    skeleton->Play("idle", true);
    if (++CounBossRuning < SoMiniBoss) return;
    // A throw that replaces a beaten body comes here with isFire already set; connecting again
    // would add a second listener.
    if (!isFire) SetEvent();
    PauseSweep();
    Tween::MoveX(object, 0.f, 0.5f);
    isFire = true;
}

// Only the last small body is listened to: after any other's colour change, there is no further one.
void MiniBoss3::SetEvent() {
    MiniBoss3SmallBosses[SoMiniBoss - 1]->rig->events.Connect(this, [this](const std::string& event) {
        if (event == "flushEnd") isChangeColor = false;
    });
}

void MiniBoss3::OnUpdate() {
    BaseBoss::OnUpdate();
    if (isFire) AimAndHurl();
    CheckDefeats();
}

void MiniBoss3::AimAndHurl() {
    const MiniBoss3_small_Boss& small = *MiniBoss3SmallBosses[leftOrRight % SoMiniBoss];
    const bool hurls = CountUpTo(TimeCount, kHurlTime);
    // CountUpTo starts the time over when it returns true, so hurls must be tested beside the
    // limit. Aiming fills the time from 3 to 4 seconds, and the hurl falls on its last frame.
    if (small.object.IsActive() && (hurls || TimeCount >= kAimTime)) {
        // Gravity stays off after the hurl, until ThrowOut sets it again.
        small.rigidbody2->gravityScale = 0.f;
        TurnToFighter(small.object, kTurnRate);
        // Reached on every frame of the aiming; the flag keeps the animation from starting over
        // each time.
        if (!std::exchange(isChangeColor, true)) small.rig->Play("flush", false);
        if (hurls) small.rigidbody2->AddLocalImpulse(Force);
    }
    if (!hurls) return;
    Sounds().PlaySound(kHurlSound);
    // The turn passes on even if this body was hidden.
    ++leftOrRight;
}

void MiniBoss3::CheckDefeats() {
    for (int i = 0; i < SoMiniBoss; ++i) {
        const float health = MiniBoss3SmallBosses[i]->done->currentHealth;
        // Before the hurling too, or a body with no hit points would explode and count as a kill at every further hit.
        if (isFire ? health < kLeastHealth : health <= 0.f) SetHealthMiniBoss(i);
    }
    // Until every body has been out at once, this test can't defeat the boss.
    if (!isFire || done->currentHealth >= kLeastHealth) return;
    done->currentHealth = -1.f;
    done->BreakGameObject();
}

void MiniBoss3::SetHealthMiniBoss(int i) {
    const MiniBoss3_small_Boss& small = *MiniBoss3SmallBosses.at(i);
    small.object.SetActive(false);
    // CheckDefeats looks at hidden bodies too, so the hit points are restored here and not only at
    // the next throw.
    small.done->SetHealthToBoss(row.Health_SmallBoss);
    small.effect->SetPosition(small.object.Position()).SetActive(true);
    Sounds().PlaySound(kDefeatSound);
    // If two bodies fall in one frame, the restarted throw brings back one, and the beats call for
    // the other.
    --CounBossRuning;
    skeleton->Play("throw", false);
}

}  // namespace hf
