#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// A prompt to get more money. While it shows, the bar is lowered and the revive countdown is held.
class MoneyPrompt : public FormBase {
public:
    void Open() override;
    // Hold the countdown, and let it go on.
    void Enable() const;
    void Disable() const;
};

}  // namespace hf
