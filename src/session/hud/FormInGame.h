#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// The frame of the play field: it is open while a session runs, with its backgrounds and its music.
class FormInGame : public FormBase {
public:
    // Keeps the fingers off the field while a boss-mode defeat is being shown.
    Ref<Object> bgrNoColor;
    // How many enemies are alive, for developers.
    Ref<Text> HackDeBug;
    // The streaks of star dust.
    Ref<Object> paticalInGame;

    void Open() override;
    void Close() override;
};

}  // namespace hf
