#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hf {

enum class MediationAdsNetwork { House, Partner, Exchange, Direct, Bidding, Other };

// An ad network that a mediation library knows.
struct AdsInformation {
    AdsInformation(std::string name, int state, std::string id, std::string detail);

    std::string Name;
    // The first kind whose word is in the name.
    MediationAdsNetwork Mediation = MediationAdsNetwork::Other;
    bool Available;
    std::string Id;
    // The network's own JSON.
    std::string Detail;

    std::string ToString() const;
};

// Reads a mediation library's list of networks. The desktop has no such library, so the text is the caller's to bring.
namespace MediationInfo {

// Networks are separated by "$$$", and their number, name, state and JSON by "~~~". A faulty one is logged and skipped.
std::vector<AdsInformation> GetAdsInformation(const std::string& text);
// The first that is available.
std::optional<AdsInformation> GetAvailableAdsInformation(const std::string& text);

}  // namespace MediationInfo
}  // namespace hf
