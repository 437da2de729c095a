/*
 * Shows a formation's warning sign in a routine that pulses and blinks its parts and then hides
 * it.
 */
#include "session/hud/Warning.h"

#include "core/sound/SoundAndMusicController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace hf {

void Warning::SetSoHieuWave(int NoWay) {
    if (nguyhiemObj.contains(NoWay)) StartRoutine(Show(nguyhiemObj.at(NoWay)));
}

void Warning::SetActiveFalseAll() const {
    for (const auto& [formation, sign] : nguyhiemObj) sign.root->SetActive(false);
}

Routine Warning::Show(Sign sign) const {
    sign.root->SetActive(true);
    Sounds().PlaySound(Sfx::kWarning);
    // Eight pulses of 0.5 seconds last as long as the twenty blinking steps of 0.2: four seconds.
    for (const auto& part : sign.pulsing) Tween::Scale(part->SetScale(1.f), 0.9f, 0.5f).Loops(8, Loop::Yoyo);
    for (int half = 0; half < 20; ++half) {
        for (const auto& image : sign.blinking) image->SetEnabled(half % 2 == 0);
        co_await Seconds(0.2f);
    }
    sign.root->SetActive(false);
}

}  // namespace hf
