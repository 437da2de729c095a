#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace hf {

struct EventParameter {
    std::string name;
    std::variant<int, double, std::string> value;
};

// Where events are reported; the analytics and the attribution service are one each. This base drops them.
class Analytics {
public:
    static constexpr int kAvailable = 0, kUnavailable = 7;

    virtual ~Analytics() = default;

    // `kAvailable`, or the reason why not.
    virtual int CheckDependencies() { return kAvailable; }
    virtual void Log(const std::string& /*name*/, const std::vector<EventParameter>& /*parameters*/ = {}) {}
};

// Appends each event to a local file as a line of JSON. A full file replaces the one before it, "<file>.1".
class EventFile : public Analytics {
public:
    explicit EventFile(std::filesystem::path file, std::uintmax_t maxBytes = 256 * 1024)
        : file(std::move(file)), maxBytes(maxBytes) {}

    int CheckDependencies() override;
    void Log(const std::string& name, const std::vector<EventParameter>& parameters = {}) override;

private:
    std::filesystem::path file;
    std::uintmax_t maxBytes;
};

}  // namespace hf
