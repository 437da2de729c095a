#pragma once

#include <string>

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// Says why something can't be had yet.
class FormLock : public FormBase {
public:
    Ref<Text> lock_text;

    void OpenAndSetText(const std::string& str);
    void Close() override;
};

}  // namespace hf
