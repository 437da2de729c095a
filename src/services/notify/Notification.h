#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "platform/Notifier.h"

namespace hf::LocalNotify {

// A moment on the device's local calendar; now, unless it is changed.
struct Schedule {
    Schedule();

    int Day, Month, Year, Hour, Minute, Second;
};

// Builds the request for one series of local notifications.
class Notification {
public:
    Notification(std::string title, std::string content);

    Notification& setID(int id);
    Notification& setInterval(std::int64_t second);
    // How many there are in the series.
    Notification& setCount(int count);
    Notification& setColor(Color color);
    // When the first shows. Throws `std::out_of_range` if there is no such moment.
    Notification& setSchedule(const Schedule& dateTime);
    // Hands the request to the platform.
    Notification& start();

    // "#RRGGBB", each channel truncated.
    static std::string colorToHex(Color color);

private:
    NotificationRequest request;
};

}  // namespace hf::LocalNotify
