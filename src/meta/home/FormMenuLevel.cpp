/*
 * Switches the home music and background on and off together with the form.
 */
#include "meta/home/FormMenuLevel.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/sound/SoundAndMusicController.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "session/backgrounds/FormAllBackGound.h"

namespace hf {

void FormMenuLevel::Open() {
    FormBase::Open();
    Sounds().PlayInGameMusic(Music::kHome);
    ManageUIAllScene::current->formAllBackGround->EnableBgrMenu();
    CurrencyBar()->Open();
}

// Undoes what Open did, except for the currency bar, which stays open until the caller closes it.
void FormMenuLevel::Close() {
    FormBase::Close();
    FormAllBackGound& backgrounds = *ManageUIAllScene::current->formAllBackGround;
    backgrounds.DisableBgrMenu();
    backgrounds.DisableAll();
    Sounds().StopInGameMusic(Music::kHome);
}

}  // namespace hf
