#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Button;
class FB_Controller;
class Text;

// The page of free coins and gems, each for a video.
class FormFree : public FormBase {
public:
    Ref<Button> btnCoinFree, btnGemFree;
    Ref<Text> timeCoinFree, timeGemFree;
    Ref<Text> txtShowCoinFree, txtShowGemFree;
    Ref<FB_Controller> social;

    void Open() override;
    void Close() override;
    // Hold what lies below the page, and let it go on.
    void Enable();
    void Disable();

    // Opens the players' group.
    void DienDanChemGio();
};

}  // namespace hf
