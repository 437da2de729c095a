/*
 * Ties the settings' controls to their stored values: a change is written to the store and then
 * applied through the sound controller or PopupPaper. The home menu is hidden when this form is
 * enabled and opened again when it closes.
 */
#include "meta/home/FormSetup.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/PopupPaper.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "meta/home/FormMenuHome.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "platform/Device.h"

namespace hf {

void FormSetup::OnCreate() {
    FormBase::OnCreate();
    // The sliders get their stored values before the handlers are connected, so this first setting
    // isn't written back to the store.
    UpdateSlider();
    SoundVolume->changed.Connect(this, [this](float) { VolumeSound(); });
    MusicVolume->changed.Connect(this, [this](float) { VolumeMusic(); });
    dropChosenLanguage->changed.Connect(this, [this](int) { SetLanguage(); });
}

void FormSetup::OnEnable() { ManagerUIHome::current->formMenuHome->object.SetActive(false); }

void FormSetup::Open() {
    FormBase::Open();
    CurrencyBar()->object.SetActive(false);
    Version_text->text = "Version " + Device::AppVersion();
    Sounds().PlaySound(Sfx::kClick);
    dropChosenLanguage->SetValue(ClassPlayerPreft::SetLanguage.Get());
}

void FormSetup::Close() {
    FormBase::Close();
    CurrencyBar()->object.SetActive(true);
    Sounds().PlaySound(Sfx::kClick);
    // Goes through the menu's full Open, which refreshes its entries and may bring up pop-ups that
    // are due.
    ManagerUIHome::current->formMenuHome->Open();
}

void FormSetup::UpdateSlider() const {
    SoundVolume->SetValue(ClassPlayerPreft::VolumeSound.Get());
    MusicVolume->SetValue(ClassPlayerPreft::VolumeMusic.Get());
}

void FormSetup::VolumeSound() const {
    ClassPlayerPreft::VolumeSound.Set(SoundVolume->Value());
    Sounds().UpdateVolume();
}

void FormSetup::VolumeMusic() const {
    ClassPlayerPreft::VolumeMusic.Set(MusicVolume->Value());
    Sounds().UpdateVolume();
}

void FormSetup::SetLanguage() const {
    ClassPlayerPreft::SetLanguage.Set(dropChosenLanguage->Value());
    PopupPaper::Current->UpdateLanguage();
}

}  // namespace hf
