#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// What lies behind the home menu: its music, its sky and the currency bar.
class FormMenuLevel : public FormBase {
public:
    void Open() override;
    void Close() override;
};

}  // namespace hf
