#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "services/notify/NotificationSetup.h"

namespace hf {

class TextField;
class Toggle;

// The form that fills in and fires a series of local notifications.
class Test : public Component {
public:
    // It carries the `NotificationSetup`.
    Ref<Object> notification;
    Ref<TextField> title, content, color;
    Ref<Toggle> isColor, scheduled;
    // The rows of the interval, and of the start date.
    Ref<Object> delayRows, scheduleRows;

    int notificationID = 0;
    NotificationSetup::Delay delay;
    LocalNotify::Schedule start;

    // Makes a field show and edit one of the numbers above. Text that is no number keeps the old value.
    void BindNumber(TextField& field, int& value, int lowest, int highest);

    void OnCreate() override { notification->SetActive(false); }
    void OnUpdate() override;
    void Start() const;
    void Close() const { object.SetActive(false); }

private:
    struct Number {
        Ref<TextField> field;
        const int* value;
    };
    std::vector<Number> numbers;
};

}  // namespace hf
