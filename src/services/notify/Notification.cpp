/*
 * Collects the settings of a notification series in one request and gives it to the platform's
 * notifier in `start`. The setters return the object itself so that calls can be chained, and have
 * no effect on a series once it has been handed over, unless `start` is called again.
 */
#include "services/notify/Notification.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/Clients.h"
#include "services/net/CSMessage.h"

namespace hf::LocalNotify {

using namespace std::chrono;

// `LocalMilliseconds` already includes the zone's offset, so the value is split without any
// conversion. 90,061,000 ms is one day, one hour, one minute and one second: 2 January 1970,
// 01:01:01. Milliseconds are dropped.
Schedule::Schedule() {
    const local_time<milliseconds> now{milliseconds(LocalMilliseconds())};
    const year_month_day date{floor<days>(now)};
    const hh_mm_ss time{now - floor<days>(now)};
    Day = int(unsigned(date.day()));
    Month = int(unsigned(date.month()));
    Year = int(date.year());
    Hour = int(time.hours().count());
    Minute = int(time.minutes().count());
    Second = int(time.seconds().count());
}

Notification::Notification(std::string title, std::string content) {
    request.title = std::move(title);
    request.content = std::move(content);
}

Notification& Notification::setID(int id) {
    request.id = id;
    return *this;
}

Notification& Notification::setInterval(std::int64_t second) {
    request.intervalMs = second * 1000;
    return *this;
}

Notification& Notification::setCount(int count) {
    // The first showing is not a repeat: a count of 20 gives 19.
    request.repeats = count - 1;
    return *this;
}

Notification& Notification::setColor(Color color) {
    request.color = colorToHex(color);
    return *this;
}

Notification& Notification::setSchedule(const Schedule& at) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const year_month_day date = year(at.Year) / at.Month / at.Day;
    // The ranges are tested besides `ok`, since chrono's month and day are only specified up to
    // 255 and a larger number could turn into a valid date. `ok` then refuses days such as 30
    // February.
    const bool exists = within(at.Year, 1, 9999) && within(at.Month, 1, 12) && within(at.Day, 1, 31) && date.ok() &&
                        within(at.Hour, 0, 23) && within(at.Minute, 0, 59) && within(at.Second, 0, 59);
    if (!exists) throw std::out_of_range("The start date does not exist.");
    const milliseconds moment =
        local_days(date).time_since_epoch() + hours(at.Hour) + minutes(at.Minute) + seconds(at.Second);
    // Both sides are local time, so the offset cancels out. At 09:59:30, a start at 10:00:00 gives
    // 30,000; a moment already past gives a negative delay.
    request.firstDelayMs = moment.count() - LocalMilliseconds();
    return *this;
}

Notification& Notification::start() {
    Clients::Get().notifier->Notify(request);
    return *this;
}

std::string Notification::colorToHex(Color color) {
    // 0.5 becomes 127, or 7F, and values beyond 0 to 1 are clamped first. Alpha is not used.
    const auto byte = [](float channel) { return int(std::clamp(channel, 0.f, 1.f) * 255.f); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace hf::LocalNotify
