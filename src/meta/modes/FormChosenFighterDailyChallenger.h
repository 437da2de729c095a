#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormChosenFighterDailyChallenger : public FormBase {
public:
    void ChosenFighter(int /*fighter*/) {}
    void StartGame() {}
};

}  // namespace hf
