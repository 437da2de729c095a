#pragma once

#include <array>

#include "core/screens/FormBase.h"
#include "meta/boxes/BoxBag.h"

namespace hf {

class OpenLuckyBox;

// The screen of the five lucky boxes.
class FormLuckyBox : public FormBase {
public:
    // By kind.
    std::array<Ref<OpenLuckyBox>, kBoxKinds> LuckyBox;
    // The weekly VIP offer is due when the screen closes.
    bool IsShowSub = false;

    void Open() override;
    void Close() override;
    // Gives a new player one Normal box, and shows what is held.
    void UpdateLuckyBox();
};

}  // namespace hf
