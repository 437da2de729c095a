#pragma once

#include <vector>

#include "core/screens/FormBase.h"
#include "engine/draw/Picture.h"

namespace hf {

class Rig;
class Text;

// Lets the player pick any fighter, owned or not, for a paid run of the daily raid.
class FormChosenFighterDailyChallenger : public FormBase {
public:
    // The frame of the chosen fighter, and of the others.
    Picture sprGreen, sprBlue;
    // By fighter.
    std::vector<Ref<Image>> arrChosenFighter;
    std::vector<Ref<Rig>> skeletonGraphics;
    Ref<Text> txtStartWithFighter;

    // The fourfold run shows the fighters transformed.
    void Open() override;
    void ChosenFighter(int indexFighter);
    void StartGame();
};

}  // namespace hf
