#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// STAND-IN
class FormInGame : public FormBase {
public:
    Ref<Object> bgrNoColor;
    Ref<Text> HackDeBug;
    Ref<Object> paticalInGame;
    Ref<Object> gamePlay;
};

}  // namespace hf
