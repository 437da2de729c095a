#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "session/IMethorInGame.h"

namespace hf {

class Text;

// The title that announces each wave.
class Controler_Alpha : public Component, public IMethorInGame {
public:
    Ref<Text> myText;
    // Plays the title's animation from its start whenever it is enabled.
    Ref<Component> myani;
    // The title to show next.
    std::string stringTitleLevel;

    // Words the title of wave `wave` of `sowave`. The try-out counts its waves from 0, every other mode from 1.
    void SetStringNameLv(int wave, int sowave);
    void RunIMethorInGame() override;
    void Stop() override;

private:
    Routine Show(float delay);
};

}  // namespace hf
