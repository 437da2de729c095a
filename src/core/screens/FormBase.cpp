#include "core/screens/FormBase.h"

#include "core/screens/ManagerUIIngame.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/util/ActionHelper.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "session/Done_GameController.h"
#include "session/results/FormDefeat.h"
#include "session/results/FormWinCampaign.h"

namespace hf {
namespace {

// Keeps the fingers off a screen that is fading out, so that a second tap can't pay twice. However the screen comes to
// be hidden, it responds again the next time.
class InputLock : public Component {
public:
    static void Engage(Object& screen) {
        if (!screen.Find<Group>()) screen.Add<Group>();
        if (!screen.Find<InputLock>()) screen.Add<InputLock>();
        screen.Get<Group>().interactable = false;
    }

    void OnDisable() override { object.Get<Group>().interactable = true; }
};

}  // namespace

void FormBase::OnCreate() {
    if (!controller) controller = Done_GameController::Current;
}

void FormBase::Open() {
    object.SetActive(true);
    if (imgFrameBlack) imgFrameBlack->color = Color::Bytes(0, 0, 0, 240);
    isOpened = true;
    ShowHiddenObjects(false);
}

void FormBase::Close() {
    if (!object.IsActiveInHierarchy()) return;
    if (imgFrameBlack && isDelayClose) {
        InputLock::Engage(object);
        StartRoutine(FadeBackdrop());
        StartRoutine(HideAfterFade());
        fadingOut.Emit();
    } else {
        Hide();
    }
    ShowHiddenObjects(true);
}

TypeScene FormBase::NameScene() { return ActionHelper::GetCurrentScene(); }

void FormBase::PlaySoundClick() { Sounds().PlaySound(Sfx::kCoin); }

void FormBase::SetStateWinLose(bool isOpen) const {
    const int playType = ClassPlayerPreft::typePlay.Get();
    const auto screens = ManagerUIIngame::current;
    if (PlayType::IsDaily(playType) || !screens) return;

    // A screen that has never been shown has not looked for its controller yet.
    const StateWinLose outcome = (controller ? controller : Done_GameController::Current)->stateWinLose;
    if (outcome == StateWinLose::None) return;
    // An endless game ends in a loss, but its result is shown on the victory screen.
    const bool onVictoryScreen = outcome == StateWinLose::Win || playType == PlayType::kEndless;
    FormBase& result = onVictoryScreen ? static_cast<FormBase&>(*screens->formWinCampaign) : *screens->formDefeat;
    if (isOpen) {
        result.Open();
    } else {
        result.Close();
    }
}

// What only this screen showed need not stay on the graphics card.
void FormBase::OnDisable() { Renderer::ForgetUnshownPictures(); }

void FormBase::Hide() {
    object.SetActive(false);
    isOpened = false;
}

Routine FormBase::FadeBackdrop() {
    co_await Seconds(0.05f);
    for (int alpha = 170; alpha >= 0; alpha -= 10) {
        if (imgFrameBlack) imgFrameBlack->color.a = float(alpha) / 255.f;
        co_await Seconds(0.01f);
    }
}

Routine FormBase::HideAfterFade() {
    co_await Seconds(0.6f);
    Hide();
}

void FormBase::ShowHiddenObjects(bool shown) const {
    for (const auto& hidden : ListObjectHideOnShow) {
        if (hidden) hidden->SetActive(shown);
    }
}

}  // namespace hf
