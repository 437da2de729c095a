/*
 * Shows the fighters for a paid daily run, stores the player's pick in idFighterTest and starts
 * the game. The stored typeResult, set by the daily raid's menu before it leads here, decides the
 * title and the idle animation.
 */
#include "meta/modes/FormChosenFighterDailyChallenger.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/LocalizationManager.h"
#include "engine/rig/Rig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "session/Done_GameController.h"

namespace hf {

void FormChosenFighterDailyChallenger::Open() {
    FormBase::Open();
    // Resets the pick on each opening, so a fighter is stored even if the player taps none.
    ChosenFighter(0);
    CurrencyBar()->Open();
    const bool transformed = ClassPlayerPreft::typeResult.Get() == 2;
    txtStartWithFighter->text = transformed ? Tr("ChooseTheTransformer") : Tr("ChooseTheFighter");
    for (const auto& fighter : skeletonGraphics) fighter->Play(transformed ? "idle_3" : "idle_1", true);
}

void FormChosenFighterDailyChallenger::ChosenFighter(int indexFighter) {
    ClassPlayerPreft::idFighterTest.Set(indexFighter);
    Sounds().PlaySound(Sfx::kClick);
    // Clearing each frame first means the previous pick need not be remembered.
    for (const auto& frame : arrChosenFighter) frame->picture = sprBlue;
    arrChosenFighter.at(indexFighter)->picture = sprGreen;
}

void FormChosenFighterDailyChallenger::StartGame() { controller->StartGame(); }

}  // namespace hf
