/*
 * Counts down scheduled notifications and presents those that fall due. The base writes them to
 * the log; the desktop notifier hands each to a thread that calls libnotify, and falls back to the
 * log if that fails or an earlier delivery is still under way. `Advance` has to be called
 * regularly with the time passed, as nothing else moves the countdowns.
 */
#include "platform/Notifier.h"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

#include <optional>

#include "platform/LoadedLibrary.h"

namespace hf {
namespace {

// The functions of libnotify that the notifier calls. The library and what it brings are opened at the first
// notification, on its thread, rather than with the game.
struct Notify {
    // Has to stay the first member: members are initialised in order of declaration, and the
    // lookups below use it. A function that is missing throws just as a missing library does.
    LoadedLibrary library{"libnotify.so.4"};
    decltype(&notify_is_initted) is_initted = library.Find<decltype(&notify_is_initted)>("notify_is_initted");
    decltype(&notify_init) init = library.Find<decltype(&notify_init)>("notify_init");
    decltype(&notify_notification_new) notification_new =
        library.Find<decltype(&notify_notification_new)>("notify_notification_new");
    decltype(&notify_notification_set_hint_string) set_hint_string =
        library.Find<decltype(&notify_notification_set_hint_string)>("notify_notification_set_hint_string");
    decltype(&notify_notification_show) show =
        library.Find<decltype(&notify_notification_show)>("notify_notification_show");
    decltype(&g_object_unref) object_unref = library.Find<decltype(&g_object_unref)>("g_object_unref");
};

// Empty where the library cannot be opened, which is said once.
const std::optional<Notify>& Library() {
    static const std::optional<Notify> notify = []() -> std::optional<Notify> {
        // The exception must not leave the lambda. The static would then stay uninitialised, and
        // each later notification would try to open the library again.
        try {
            return std::make_optional<Notify>();
        } catch (const std::exception& error) {
            spdlog::warn("Notifications go to the log alone: {}", error.what());
            return std::nullopt;
        }
    }();
    return notify;
}

void LogNotification(const NotificationRequest& request) {
    spdlog::info("Notification {}: {}: {}", request.id, request.title, request.content);
}

bool ShowOnDesktop(const NotificationRequest& request) {
    const std::optional<Notify>& notify = Library();
    if (!notify || (!notify->is_initted() && !notify->init("Henfall"))) return false;
    NotifyNotification* bubble = notify->notification_new(request.title.c_str(), request.content.c_str(), nullptr);
    if (request.color) notify->set_hint_string(bubble, "frcolor", request.color->c_str());
    const bool shown = notify->show(bubble, nullptr);
    // `notify_notification_new` gives the caller a reference, which is released whether or not the
    // bubble was shown.
    notify->object_unref(bubble);
    return shown;
}

}  // namespace

void Notifier::Notify(NotificationRequest request) {
    const int id = request.id;
    const double delay = double(request.firstDelayMs) / 1000.0;
    // A request with a known id replaces the whole series, so its countdown and repeats start
    // afresh.
    scheduled.insert_or_assign(id, Series{std::move(request), delay});
}

void Notifier::Advance(float seconds) {
    for (auto it = scheduled.begin(); it != scheduled.end();) {
        Series& series = it->second;
        series.secondsLeft -= double(seconds);
        const bool due = series.secondsLeft <= 0.0;
        if (due) {
            Present(series.request);
            // The interval counts from this frame, not from the moment the notification was due. A
            // long frame therefore presents a series once at most, and does not catch up on missed
            // ones.
            series.secondsLeft = double(series.request.intervalMs) / 1000.0;
        }
        // `repeats` drops only when one was due. With 2 it is presented three times: the count
        // goes from 2 to 1, then to 0, and the third time the series is erased.
        it = due && series.request.repeats-- <= 0 ? scheduled.erase(it) : std::next(it);
    }
}

void Notifier::Present(const NotificationRequest& request) { LogNotification(request); }

void DesktopNotifier::Present(const NotificationRequest& request) {
    // The desktop's service may take seconds to answer, so it is called from a thread, one notification at a time.
    if (delivery.valid() && delivery.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return LogNotification(request);
    // The earlier future is finished or empty here, so replacing it does not block. The future of
    // `std::async` waits for its thread when destroyed, so destroying the notifier may wait for a
    // delivery. The request is copied, as its series may be erased meanwhile.
    delivery = std::async(std::launch::async, [request] {
        if (!ShowOnDesktop(request)) LogNotification(request);
    });
}

}  // namespace hf
