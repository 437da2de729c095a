#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// How a source of house ads answers.
enum class AdSupply { Fill, NoFill, FailToShow, FailToStart };

// The hosts, keys, ids and links of the settings file; see docs/settings.md. Whatever is empty is switched off.
struct Settings {
    static Settings current;

    // Reads a settings file, or with an empty path the user's own if there is one. Throws one line that names the file
    // and the fault.
    static Settings Load(const std::filesystem::path& file);
    static Settings Parse(std::string_view json);

    // `text` with every key blotted out, for the log.
    std::string Mask(std::string text) const;

    // Base addresses, without a closing slash.
    std::string netlogHost, webHost, syncHost;
    std::string accessKey;
    std::string environment = "RELEASED";
    // The event logger's address for each package id, api key included.
    std::map<std::string, std::string> loggers;

    struct Mediation {
        AdSupply supply = AdSupply::Fill;
        std::string sdkKey;
        std::string name = "house";
        std::string interAdUnitId = "interstitial", RewardAdUnitId = "rewarded", bannerAdUnitId = "banner",
                    AppOpenAdUnitId = "app-open", mrecAdUnitId = "mrec";
    } ads;

    struct SecondSource {
        AdSupply supply = AdSupply::Fill;
        std::string name = "house-reserve";
        // Three tiers each, tried in turn.
        std::vector<std::string> appOpenUnits{"app-open-1", "app-open-2", "app-open-3"};
        std::vector<std::string> interstitialUnits{"interstitial-1", "interstitial-2", "interstitial-3"};
    } secondAds;

    struct Boards {
        std::string campaign = "campaign_leaderboard", boss = "boss_leaderboard", endless = "endless_leaderboard";
    } boards;

    // A button whose link is empty is hidden.
    struct Pages {
        std::string store, terms, privacy, social, group;
        // The player group's address in the social network's own app.
        std::string groupApp;
    } links;
};

}  // namespace hf
