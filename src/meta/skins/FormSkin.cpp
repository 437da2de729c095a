/*
 * Passes the skin screen's buttons on to ControlSkin and brings the fighter screen back
 * afterwards. Crafting, putting on and taking off all end in Config, which ends the trial and then
 * has the fighter screen open the skins again.
 */
#include "meta/skins/FormSkin.h"

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "meta/fighters/FormFighter.h"
#include "meta/skins/ControlSkin.h"

namespace hf {
namespace {

ControlSkin& Skins() { return *ManagerUIHome::current->controlSkin; }

}  // namespace

void FormSkin::Close() {
    FormBase::Close();
    CloseSkins();
}

void FormSkin::Config() {
    CloseSkins();
    ManagerUIHome::current->formFighter->OpenSkin();
}

void FormSkin::Try() { Skins().TestFighter(); }

void FormSkin::Graft() {
    Skins().Ghep();
    Config();
}

void FormSkin::Used() {
    Skins().MacSkin();
    Config();
}

void FormSkin::UnUsed() {
    Skins().UnUsedSkin();
    Config();
}

void FormSkin::CloseSkins() {
    // Ended before the fighter screen redraws, so that its preview does not wear a skin that was
    // only on trial.
    Skins().EndTrial();
    // Shown first, since only a fighter screen that shows redraws its preview.
    ManagerUIHome::current->formFighter->object.SetActive(true);
    Skins().CloseSkins();
    Sounds().PlaySound(Sfx::kClick);
}

}  // namespace hf
