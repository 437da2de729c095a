#include "session/hud/FormPause.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/startup/FormLoadScene.h"
#include "core/state/ClassPlayerPreft.h"
#include "services/ads/Vek_Ad.h"
#include "session/Done_GameController.h"
#include "session/results/FormAllButon.h"

namespace hf {

void FormPause::SetPaused(bool paused) {
    Sounds().PlaySound(Sfx::kClick);
    isPause = Vek_Ad::Current->isPause = paused;
    Time::scale = paused ? 0.f : 1.f;
}

void FormPause::Pause() {
    if (!controller->fighter->IsActive() || ClassPlayerPreft::LevelName.Get() <= 0) return;
    // The loading screen would stand still, and it covers the button that resumes.
    if (ManageUIAllScene::current->formLoadScene->isOpened) return;
    Open();
    SetPaused(true);
    Sounds().TatNhacVaAm(true);
}

void FormPause::Resume() {
    SetPaused(false);
    Sounds().Sound_muscic_nomal();
    Close();
}

void FormPause::HomeBtn() {
    // Time runs on behind the loading screen, where a win would be recorded but never paid.
    controller->Game_state = false;
    SetPaused(false);
    FormAllButon::ShowLoading(&Done_GameController::HomeBtn);
    Close();
}

}  // namespace hf
