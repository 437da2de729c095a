#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// Explains combat power, with a made-up fighter that is upgraded again and again.
class TutorialCP : public FormBase {
public:
    Ref<Text> Tutorial, Power_text, CP1, CP2, coin;
    // Each child is one bar, whose own first child lights it.
    Ref<Object> Power_char;
    // Seconds from one upgrade to the next.
    float fireRate = 2.f;

    void OnEnable() override;

private:
    Routine Demonstrate();
    void ShowStep() const;

    int count = 0;
};

}  // namespace hf
