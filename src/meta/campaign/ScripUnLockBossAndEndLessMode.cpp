/*
 * Drives the locks on the boss and endless buttons through locked, ready and unlocked.
 * OpenPresenter derives the state from the stored keys and the cleared level; Unlock then plays
 * the large lock's animations, whose events carry it to the end, where the key is stored.
 */
#include "meta/campaign/ScripUnLockBossAndEndLessMode.h"

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/rig/Rig.h"
#include "meta/campaign/DontOpen.h"

namespace hf {
namespace {

constexpr int kBossModeLevel = 4, kEndlessModeLevel = 6;
constexpr int kUnlockSound = 89;

// The pop-up comes only at exactly its level, after which the next-level button always returns to the hub.
void Present(const ModeLock& mode, StoredInt unlocked, int level) {
    const bool isLocked = !unlocked.Exists();
    const bool isReady = isLocked && ClassPlayerPreft::LevelName.Get() == level;
    mode.panel->SetActive(isLocked);
    mode.infoPanel->SetActive(isReady);
    mode.darkOnButton->SetActive(isReady);
    mode.lockOnButton->Play(isReady ? "Ready" : "Idle", true);
}

bool IsBeingUnlocked(const ModeLock& mode) { return mode.infoPanel->IsActive() || mode.unlocking->IsActive(); }

}  // namespace

void ScripUnLockBossAndEndLessMode::OpenPresenter() {
    object.SetActive(true);
    // A stored endless record counts as an unlock, and the key has to be set before Present reads
    // it.
    if (ClassPlayerPreft::GetHighScore(ClassPlayerPreft::kEndlessRecord) != 0) kEndlessModeUnlocked.Set(1);
    Present(boss, kBossModeUnlocked, kBossModeLevel);
    Present(endless, kEndlessModeUnlocked, kEndlessModeLevel);
}

void ScripUnLockBossAndEndLessMode::Unlock(const ModeLock& mode, StoredInt unlocked) {
    mode.infoPanel->SetActive(false);
    mode.unlocking->SetActive(true);
    Sounds().PlaySound(kUnlockSound);
    mode.largeLock->Play("Ready", false);
    // Drops the handler of an earlier run, so that events aren't handled twice.
    mode.largeLock->events.Disconnect(this);
    // The handler holds mode by reference, which works because it is the member boss or endless
    // and not a temporary.
    mode.largeLock->events.Connect(this, [&mode, unlocked](const std::string& event) {
        if (event == "NextAnim") mode.largeLock->Play("Open", false);
        if (event != "End") return;
        mode.panel->SetActive(false);
        mode.unlocking->SetActive(false);
        // Present tests only that the key exists. It is written at the End event, so an animation
        // cut short leaves the mode locked.
        unlocked.Set(1);
        mode.effect->SetActive(true);
    });
}

void ScripUnLockBossAndEndLessMode::ListenBossLock() {
    if (!IsBeingUnlocked(boss)) ManagerUIHome::current->dontOpen->SetText(DontOpen::LOCK::LockBoss);
}

void ScripUnLockBossAndEndLessMode::ListenEndlessLock() {
    if (IsBeingUnlocked(boss) || IsBeingUnlocked(endless)) return;
    ManagerUIHome::current->dontOpen->SetText(DontOpen::LOCK::LockEndless);
}

}  // namespace hf
