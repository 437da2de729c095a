#include "platform/Notifier.h"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

namespace hf {
namespace {

void LogNotification(const NotificationRequest& request) {
    spdlog::info("Notification {}: {}: {}", request.id, request.title, request.content);
}

bool ShowOnDesktop(const NotificationRequest& request) {
    if (!notify_is_initted() && !notify_init("Henfall")) return false;
    NotifyNotification* bubble = notify_notification_new(request.title.c_str(), request.content.c_str(), nullptr);
    if (request.color) notify_notification_set_hint_string(bubble, "frcolor", request.color->c_str());
    const bool shown = notify_notification_show(bubble, nullptr);
    g_object_unref(bubble);
    return shown;
}

}  // namespace

void Notifier::Notify(NotificationRequest request) {
    const int id = request.id;
    const double delay = double(request.firstDelayMs) / 1000.0;
    scheduled.insert_or_assign(id, Series{std::move(request), delay});
}

void Notifier::Advance(float seconds) {
    for (auto it = scheduled.begin(); it != scheduled.end();) {
        Series& series = it->second;
        series.secondsLeft -= double(seconds);
        const bool due = series.secondsLeft <= 0.0;
        if (due) {
            Present(series.request);
            series.secondsLeft = double(series.request.intervalMs) / 1000.0;
        }
        it = due && series.request.repeats-- <= 0 ? scheduled.erase(it) : std::next(it);
    }
}

void Notifier::Present(const NotificationRequest& request) { LogNotification(request); }

void DesktopNotifier::Present(const NotificationRequest& request) {
    // The desktop's service may take seconds to answer, so it is called from a thread, one notification at a time.
    if (delivery.valid() && delivery.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return LogNotification(request);
    delivery = std::async(std::launch::async, [request] {
        if (!ShowOnDesktop(request)) LogNotification(request);
    });
}

}  // namespace hf
