#pragma once

#include <string>

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// A short notice of the daily raid and the transformer screens, which closes by itself or at a tap.
class FormNotificationForDailyChallenger : public FormBase {
public:
    Ref<Text> txtNotification;

    void SetText(const std::string& info);
    void Open() override;
    void Close() override;

private:
    RoutineHandle timer;
};

}  // namespace hf
