/*
 * Forwards events to the analytics client once OnStart has found it available, and drops those
 * sent earlier or after a failed check.
 */
#include "services/analytics/Analytics_Setup.h"

#include <spdlog/spdlog.h>

#include "core/util/Singleton.h"
#include "platform/Clients.h"

namespace hf {

void Analytics_Setup::Send(const std::string& name, const std::vector<EventParameter>& parameters) {
    // Callers may send before the component exists, so the instance is checked first.
    if (current && current->isInit_analytics) Clients::Get().analytics->Log(name, parameters);
}

void Analytics_Setup::OnCreate() { RegisterSingle(current, *this); }

void Analytics_Setup::OnStart() {
    const int dependencyStatus = Clients::Get().analytics->CheckDependencies();
    isInit_analytics = dependencyStatus == Analytics::kAvailable;
    if (!isInit_analytics) spdlog::warn("Analytics are unavailable, with status {}", dependencyStatus);
}

}  // namespace hf
