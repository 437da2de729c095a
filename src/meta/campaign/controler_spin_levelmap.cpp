/*
 * Runs one tween whose completion, in TurnOff, changes the screens; Cancel kills it first, so that
 * the change doesn't happen.
 */
#include "meta/campaign/controler_spin_levelmap.h"

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/home/FormMenuLevel.h"

namespace hf {

void controler_spin_levelmap::Open() {
    if (Playing(PlayType::kEndless)) return;
    wheel->SetActive(true);
    // Two full turns, 720 degrees, in 1.8 seconds. Keeping the tween in spin lets Cancel reach it.
    spin = Tween::RotateBy(*wheel, 720.f, kSeconds).OnComplete(this, [this] { TurnOff(); });
}

void controler_spin_levelmap::Cancel() {
    spin.Kill();
    wheel->SetActive(false);
}

void controler_spin_levelmap::TurnOff() {
    wheel->SetActive(false);
    ManagerUIHome::current->formMenuLevel->Open();
    // Only that screen's background is wanted: the pre-level shop has music of its own.
    Sounds().StopInGameMusic(Music::kHome);
    ManagerUIHome::current->formCampaign->CloseObjectToShowEndlessOrBoss();
}

}  // namespace hf
