#pragma once

#include "engine/scene/Component.h"
#include "services/notify/Notification.h"

namespace hf {

// Schedules a series of local notifications each time it is enabled.
class NotificationSetup : public Component {
public:
    // The time between two notifications, and how many there are.
    struct Delay {
        int Days = 0, Hours = 0, Minutes = 0, Seconds = 15, Count = 20;
    };

    std::string Title = "Hello", Content = "Hello World!";
    bool ColorEnabled = false, ScheduleEnabled = false;
    Color IconColor;
    LocalNotify::Schedule StartSchedule;
    Delay delay;
    int notificationID = 0;

    void OnEnable() override;

private:
    void Send() const;
};

}  // namespace hf
