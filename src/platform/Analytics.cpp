/*
 * Writes each event as one line of JSON with its time in whole seconds, and limits the file's size
 * by moving a full one aside.
 */
#include "platform/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"

namespace hf {

// Opening for append creates a missing file, so this tests whether it can be written.
int EventFile::CheckDependencies() { return std::ofstream(file, std::ios::app) ? kAvailable : kUnavailable; }

void EventFile::Log(const std::string& name, const std::vector<EventParameter>& parameters) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::DeviceNow());
    nlohmann::ordered_json event{{"time", now.time_since_epoch().count()}, {"event", name}};
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    const std::string line = event.dump() + "\n";

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file gives an error here, and needs no moving.
    if (!error && size + line.size() > maxBytes) {
        std::filesystem::rename(file, file.string() + ".1", error);
        // The event is dropped, so that the file does not outgrow its limit.
        if (error) return;
    }
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace hf
