#pragma once

#include "core/screens/FormBase.h"
#include "core/state/StoredKey.h"

namespace hf {

class Rig;

// These exist once boss mode, and endless mode, have been unlocked.
inline constexpr StoredInt kBossModeUnlocked{"TutorialBossLv4"}, kEndlessModeUnlocked{"TutorialEndless"};

// What the hub shows of one locked mode.
struct ModeLock {
    // Lies over the mode's button while it is locked, with a small lock and a cover on it.
    Ref<Object> panel;
    Ref<Rig> lockOnButton;
    Ref<Object> darkOnButton;
    // The pop-up that tells of the mode when its level has been cleared.
    Ref<Object> infoPanel;
    // Covers the hub while the large lock on it springs open.
    Ref<Object> unlocking;
    Ref<Rig> largeLock;
    // Lights the button up afterwards.
    Ref<Object> effect;
};

// Shows the locks of the boss and endless buttons, and opens each of them once.
class ScripUnLockBossAndEndLessMode : public FormBase {
public:
    ModeLock boss, endless;

    // Shows each mode as unlocked, locked, or ready to be unlocked.
    void OpenPresenter();
    // The info pop-ups' buttons, which play the unlocking.
    void OkBoss() { Unlock(boss, kBossModeUnlocked); }
    void OkEndless() { Unlock(endless, kEndlessModeUnlocked); }
    // Taps on a locked mode's button.
    void ListenBossLock();
    void ListenEndlessLock();

private:
    void Unlock(const ModeLock& mode, StoredInt unlocked);
};

}  // namespace hf
