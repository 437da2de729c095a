#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Dropdown;
class Slider;
class Text;

// The settings: two volumes and the language.
class FormSetup : public FormBase {
public:
    Ref<Text> Version_text;
    Ref<Slider> SoundVolume, MusicVolume;
    Ref<Dropdown> dropChosenLanguage;

    void OnCreate() override;
    void OnEnable() override;
    void Open() override;
    void Close() override;

    // Sets the sliders from the store.
    void UpdateSlider() const;
    // Each stores its control's value, and applies it.
    void VolumeSound() const;
    void VolumeMusic() const;
    void SetLanguage() const;
};

}  // namespace hf
