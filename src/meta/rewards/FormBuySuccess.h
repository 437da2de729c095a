#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// Confirms a purchase, or thanks for a rating.
class FormBuySuccess : public FormBase {
public:
    Ref<Text> textBuySuccess;

    // 0 is the purchase.
    void SetText(int no) const;
};

}  // namespace hf
