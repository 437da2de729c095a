#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormPushGame : public FormBase {
public:
    void EnablePush() {}
};

}  // namespace hf
