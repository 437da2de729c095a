/*
 * Swaps the play music for the boss's track and starts the boss drops, then ends the drops and
 * returns to the play track at the stop.
 */
#include "bosses/Infomation_of_boss.h"

#include "core/sound/SoundAndMusicController.h"
#include "session/drops/ManageSpawPresent.h"

namespace hf {
namespace {

constexpr float kSecondsBetweenDrops = 2.5f;

}  // namespace

void Infomation_of_boss::RunIMethorInGame() {
    ManageSpawPresent::current->SetSpawPresentOnBoss(kSecondsBetweenDrops, isMiniBoss);
    for (const int track : {Music::kPlay, Music::kModeMenus, Music::kCampaignHub}) Sounds().StopInGameMusic(track);
    Sounds().PlayInGameMusic(Music::kBoss + NoOfMusicBoss);
}

void Infomation_of_boss::Stop() {
    ManageSpawPresent::current->StopSpawPresentOnBoss();
    Sounds().PlayInGameMusic(Music::kPlay);
    // `NoOfMusicBoss` must still be what it was at the start, or another track is stopped.
    Sounds().StopInGameMusic(Music::kBoss + NoOfMusicBoss);
}

}  // namespace hf
