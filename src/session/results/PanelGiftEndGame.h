#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// Offers a prize for a video at the end of a game, and then hands over to the after-game pop-ups.
class PanelGiftEndGame : public FormBase {
public:
    // The first level has no such offer.
    void Show();
    void Hide();
    void OnClickGet();
    void OnClickNoThanks() { Hide(); }
};

}  // namespace hf
