#pragma once

#include <functional>
#include <string>

namespace hf {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };

// "INTER", "REWARDED", "APPOPEN", "BANNER" or "MREC".
const char* NameOf(AdFormat format);

struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Paid, RewardEarned, Hidden };

    Kind kind;
    AdFormat format;
    std::string unitId;
    std::string network;
    // The reason for a failure.
    std::string error;
    // What an impression paid, in US dollars.
    double revenue = 0.0;
};

// A source of ads. It holds at most one ad of each format, and its events come on a later frame.
class AdClient {
public:
    virtual ~AdClient() = default;

    std::function<void(const AdEvent&)> listener;

    virtual void Initialize(const std::string& sdkKey, std::function<void(bool succeeded)> done) = 0;
    // Drops the ad held, and fetches another.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    // A full-screen ad is used up by showing. A banner or an MRec shows from when it has loaded until it is hidden.
    virtual void Show(AdFormat format) = 0;
    virtual void Hide(AdFormat format) = 0;
    virtual void StopAutoRefresh(AdFormat format) = 0;
    virtual void ShowDebugger() = 0;
};

// Asks the player whether ads may be personalised. The callbacks get an error text, empty on success.
class ConsentClient {
public:
    using Done = std::function<void(const std::string& error)>;
    virtual ~ConsentClient() = default;

    virtual void RequestUpdate(Done done) = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace hf
