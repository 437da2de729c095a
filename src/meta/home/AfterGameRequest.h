#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// A request that follows a game. It hides the currency bar, and can be declined after a moment.
class AfterGameRequest : public FormBase {
public:
    Ref<Object> btnNoThanks;

    void Open() override;
    void Close() override;
};

}  // namespace hf
