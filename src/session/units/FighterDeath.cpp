/*
 * Ends a life at most once per stretch of play, however many bullets and beams touch the ship,
 * because `Game_state` is checked first and cleared before anything else happens.
 */
#include "session/units/FighterDeath.h"

#include "engine/contacts/Collider.h"
#include "session/Done_GameController.h"
#include "session/SessionSounds.h"
#include "session/Tags.h"
#include "session/effects/ReciclePartical.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {

void KillFighter(Collider& touched) {
    if (touched.object.tag != Tag::kPlayer) return;
    Done_GameController& session = *Done_GameController::Current;
    const InfoWave& wave = *WaveManager::Current->infoWave;
    if (wave.ListDone.empty() || !session.Game_state) return;

    session.Game_state = false;
    constexpr int kind = InfoWave::kFighterExplosion;
    // A wave whose list has no entry for this kind shows no explosion, but the life is still lost.
    if (std::ssize(wave.ExplosionRecicle) > kind)
        ShowEffect(wave.ExplosionRecicle[kind], touched.object.Position(), wave.scaleExplosion.at(kind));
    Sounds().PlaySound(Sfx::kFighterDown);
    session.ReSpawFighter();
}

}  // namespace hf
