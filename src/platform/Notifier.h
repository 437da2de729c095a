#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>

namespace hf {

struct NotificationRequest {
    int id = 0;
    std::string title, content;
    // "#RRGGBB".
    std::optional<std::string> color;
    std::int64_t firstDelayMs = 0, intervalMs = 0;
    // How many follow the first.
    int repeats = 0;
};

// Local notifications, which fire only while the game runs. This base writes them to the log.
class Notifier {
public:
    virtual ~Notifier() = default;

    // Replaces an earlier request of the same id. A time in the past means now.
    virtual void Notify(NotificationRequest request);
    void Advance(float seconds);

protected:
    virtual void Present(const NotificationRequest& request);

private:
    struct Series {
        NotificationRequest request;
        double secondsLeft;
    };
    std::map<int, Series> scheduled;
};

// Shows them on the desktop, or logs them where it has no notification service.
class DesktopNotifier : public Notifier {
protected:
    void Present(const NotificationRequest& request) override;

private:
    std::future<void> delivery;
};

}  // namespace hf
