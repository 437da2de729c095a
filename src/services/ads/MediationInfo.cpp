/*
 * Parses a text report on ad networks into records. `$$$` separates the networks and `~~~` the
 * fields of one: field 1 is the name, 2 the state, and 3 a JSON detail that yields the id. A
 * network that fails to parse is logged and skipped, and the rest still come through.
 */
#include "services/ads/MediationInfo.h"

#include <spdlog/spdlog.h>

#include <array>
#include <nlohmann/json.hpp>

#include "core/util/Numbers.h"

namespace hf {
namespace {

using Json = nlohmann::json;

// The order must match MediationAdsNetwork, because a word's index is cast to the enum and back.
constexpr std::array kNetworkWords{"House", "Partner", "Exchange", "Direct", "Bidding", "Other"};

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // "a$$$b$$$" gives "a", "b" and an empty part. The separator must not be empty, or the search
    // would never advance.
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string OwnId(const Json& detail) {
    for (const char* key : {"placementId", "PlacementId", "adUnitId", "zoneId", "unitId"}) {
        if (detail.contains(key) && !detail[key].is_null()) return detail[key].get<std::string>();
    }
    return "";
}

// Networks without an id of their own take the listed instances in turn.
std::string IdOf(const Json& detail, std::size_t& nextInstance) {
    const std::string id = OwnId(detail);
    if (id.find_first_not_of(" \t\r\n") != std::string::npos) return id;
    for (const Json& group : detail.value("/controllerConfig/instancesMap/rewardedVideo"_json_pointer, Json::array())) {
        if (group.value("demandGroupName", "") != "SupersonicAds") continue;
        const Json& instances = group.at("instances");
        // `nextInstance` lives for the whole report: the first network without an id takes
        // instance 0, the next one instance 1. When the list runs out, the blank id is returned.
        return nextInstance < instances.size() ? instances.at(nextInstance++).get<std::string>() : id;
    }
    return id;
}

}  // namespace

AdsInformation::AdsInformation(std::string name, int state, std::string id, std::string detail)
    : Name(std::move(name)), Available(state == 1), Id(std::move(id)), Detail(std::move(detail)) {
    // The first word in table order wins, so "Partner Bidding" gets index 1, not 4. The search
    // uses `Name`, as the parameter has been moved from. A name without any of the words keeps the
    // member's default.
    const auto word = std::ranges::find_if(kNetworkWords, [&](auto w) { return Name.find(w) != std::string::npos; });
    if (word != kNetworkWords.end()) Mediation = MediationAdsNetwork(word - kNetworkWords.begin());
}

std::string AdsInformation::ToString() const {
    return Name + (Available ? ";True;" : ";False;") + Id + ";" + kNetworkWords[int(Mediation)];
}

std::vector<AdsInformation> MediationInfo::GetAdsInformation(const std::string& text) {
    std::vector<AdsInformation> networks;
    std::size_t nextInstance = 0;
    for (const std::string& part : Split(text, "$$$")) {
        if (part.empty()) continue;
        try {
            const auto fields = Split(part, "~~~");
            const std::string id = IdOf(Json::parse(fields.at(3)), nextInstance);
            // `at(3)` has already thrown if a field is missing, so plain indexing is in range
            // here. An unreadable state becomes -1, which counts as not available.
            networks.emplace_back(fields[1], ParseInt(fields[2]).value_or(-1), id, fields[3]);
        } catch (const std::exception& error) {
            spdlog::warn("GetAdsInformation: {}", error.what());
        }
    }
    return networks;
}

std::optional<AdsInformation> MediationInfo::GetAvailableAdsInformation(const std::string& text) {
    for (const AdsInformation& network : GetAdsInformation(text)) {
        if (network.Available) return network;
    }
    return std::nullopt;
}

}  // namespace hf
