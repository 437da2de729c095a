#pragma once

#include <array>

#include "core/screens/FormBase.h"
#include "meta/boxes/BoxBag.h"

namespace hf {

class Text;

// The row of one slot.
struct EachPresent {
    Ref<Object> row;
    Ref<Text> count, percent;
};

// The drop rates of one kind of box.
class ShowInfoBox : public FormBase {
public:
    // By kind.
    std::array<Ref<Object>, kBoxKinds> arrObjectTitle;
    std::array<EachPresent, kBoxSlots> eachPresents;

    // Shows the shares of a full bag, without the retired slots.
    void Show(int kind);
};

}  // namespace hf
