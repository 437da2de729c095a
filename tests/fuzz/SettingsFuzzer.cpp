// The settings file: whatever the text, it is refused with one line in the game's own words, or accepted with links
// that are safe to open and values that read back as themselves.

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Property.h"
#include "platform/Links.h"
#include "platform/Settings.h"

using namespace hf;
using Json = nlohmann::ordered_json;

namespace {

// Gives the spelling that `Settings::Parse` must read back as the same supply. Without a default
// case a compiler can warn of an enumerator left out.
std::string SupplyName(AdSupply supply) {
    switch (supply) {
        case AdSupply::Fill: return "fill";
        case AdSupply::NoFill: return "no-fill";
        case AdSupply::FailToShow: return "fail-to-show";
        case AdSupply::FailToStart: return "fail-to-start";
    }
    return "";
}

// Every setting, as a settings file would hold it.
Json Write(const Settings& settings) {
    // Both sides of the round trip are compared through this function, so a setting left out here
    // would be absent from both dumps and its loss would go unnoticed. Ordered JSON keeps the keys
    // as listed, so that equal settings give equal text.
    const auto& ads = settings.ads;
    const auto& second = settings.secondAds;
    const auto& links = settings.links;
    return {{"netlogHost", settings.netlogHost},
            {"webHost", settings.webHost},
            {"syncHost", settings.syncHost},
            {"accessKey", settings.accessKey},
            {"environment", settings.environment},
            {"loggers", settings.loggers},
            {"ads",
             {{"supply", SupplyName(ads.supply)},
              {"sdkKey", ads.sdkKey},
              {"name", ads.name},
              {"interAdUnitId", ads.interAdUnitId},
              {"RewardAdUnitId", ads.RewardAdUnitId},
              {"bannerAdUnitId", ads.bannerAdUnitId},
              {"AppOpenAdUnitId", ads.AppOpenAdUnitId},
              {"mrecAdUnitId", ads.mrecAdUnitId}}},
            {"secondAds",
             {{"supply", SupplyName(second.supply)},
              {"name", second.name},
              {"appOpenUnits", second.appOpenUnits},
              {"interstitialUnits", second.interstitialUnits}}},
            {"boards",
             {{"campaign", settings.boards.campaign},
              {"boss", settings.boards.boss},
              {"endless", settings.boards.endless}}},
            {"links",
             {{"store", links.store},
              {"terms", links.terms},
              {"privacy", links.privacy},
              {"social", links.social},
              {"group", links.group},
              {"groupApp", links.groupApp}}}};
}

// An empty link passes. The "name = url" detail lets `Require` tell fields apart in a survey, so a
// broken links.terms is still told after a broken links.store.
void RequireOpenable(const std::string& name, const std::string& url) {
    Require(url.empty() || IsWebAddress(url), "a link is an http or https address", name + " = " + url);
}

void RequireSafe(const Settings& settings) {
    for (const auto* host : {&settings.netlogHost, &settings.webHost, &settings.syncHost}) {
        RequireOpenable("a host", *host);
        Require(!host->ends_with('/'), "a host has no closing slash", *host);
    }
    const auto& links = settings.links;
    RequireOpenable("links.store", links.store);
    RequireOpenable("links.terms", links.terms);
    RequireOpenable("links.privacy", links.privacy);
    RequireOpenable("links.social", links.social);
    RequireOpenable("links.group", links.group);
    Require(links.groupApp.empty() || IsSocialAppAddress(links.groupApp),
            "the group's app link is a web address or the social app's own", "links.groupApp = " + links.groupApp);
    Require(settings.accessKey.find_first_of("\r\n") == std::string::npos, "the access key is one line");
    // The match is exact: "dev" fails, so `Settings::Parse` has to refuse such a text or settle on
    // one of these two.
    Require(settings.environment == "RELEASED" || settings.environment == "DEV", "the environment is known");
    Require(settings.secondAds.appOpenUnits.size() == 3 && settings.secondAds.interstitialUnits.size() == 3,
            "each second source has three tiers");
}

// A log line with the settings' secrets in it shows none of them. A secret of blots alone cannot be told from them.
void RequireMasked(const Settings& settings) {
    // The search below covers this whole line, so a key that also occurs inside a logger's url
    // must be blotted out there too.
    std::string line = settings.accessKey + " " + settings.ads.sdkKey;
    for (const auto& [package, url] : settings.loggers) line += " " + url;
    const std::string masked = settings.Mask(line);
    for (const std::string* secret : {&settings.accessKey, &settings.ads.sdkKey}) {
        // An empty secret is found at position 0 of any text, so checking it would fail. One that
        // contains a star is passed over, as "**" would be found in a run of four blots.
        if (!secret->empty() && secret->find('*') == std::string::npos)
            Require(masked.find(*secret) == std::string::npos, "a logged secret is blotted out", *secret);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    Settings settings;
    // The JSON library's exception derives from `std::exception`, so its handler has to come
    // first. The checks stay outside the try, where a failure in them cannot pass for a refusal.
    try {
        settings = Settings::Parse(text);
    } catch (const nlohmann::json::exception& error) {
        // The start shows the message of any exception. The library's own messages quote the text, which may hold a
        // key.
        Require(false, "a refusal is in the game's own words", error.what());
        // Reached only in a survey, since `Require` aborts otherwise.
        return 0;
    } catch (const std::exception& error) {
        Require(std::string_view(error.what()).find_first_of("\r\n") == std::string_view::npos, "a refusal is one line",
                error.what());
        return 0;
    }
    RequireSafe(settings);
    RequireMasked(settings);
    // This text may differ from the input in layout, so those two are not compared. The rule is
    // that one more parse and write changes nothing.
    const std::string written = Write(settings).dump();
    Settings again;
    try {
        again = Settings::Parse(written);
    } catch (const std::exception& error) {
        Require(false, "accepted settings read back", error.what());
    }
    // After a failed parse in a survey, `again` still holds its defaults here, so this property
    // may be told as broken too.
    Require(Write(again).dump() == written, "accepted settings read back as themselves", written);
    return 0;
}
