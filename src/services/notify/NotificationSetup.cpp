/*
 * Builds a notification series from the component's fields and starts it on each enabling. A
 * negative number or an impossible start date throws before `start`, and `OnEnable` turns that
 * into a warning.
 */
#include "services/notify/NotificationSetup.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

namespace hf {

void NotificationSetup::OnEnable() {
    try {
        Send();
    } catch (const std::out_of_range& error) {
        spdlog::warn("{} Integer values must be positive numbers", error.what());
    }
}

void NotificationSetup::Send() const {
    // The smallest of the six decides for all; zero passes.
    if (std::min({notificationID, delay.Days, delay.Hours, delay.Minutes, delay.Seconds, delay.Count}) < 0)
        throw std::out_of_range("The id or the delay is negative.");
    LocalNotify::Notification notification(Title, Content);
    notification.setID(notificationID);
    if (ColorEnabled) notification.setColor(IconColor);
    if (ScheduleEnabled) notification.setSchedule(StartSchedule);
    // The LL factors make the sum 64-bit, so large delays do not overflow an int. One day and 15
    // seconds give 86,415.
    notification.setInterval(delay.Seconds + delay.Minutes * 60LL + delay.Hours * 3600LL + delay.Days * 86400LL)
        .setCount(delay.Count)
        .start();
}

}  // namespace hf
