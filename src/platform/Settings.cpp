/*
 * Turns the JSON text of the settings into a `Settings` value and refuses what it does not
 * understand. `ParseObject` checks the syntax, then a `Section` for each object hands out members
 * and removes them, so that whatever is left at `Finish` is an unknown name. Members that are
 * absent mostly keep the defaults of the struct. Every refusal is a `std::runtime_error`, to which
 * `Load` adds the file's name. `Mask` blots the keys held in the settings out of a text.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/Links.h"

namespace hf {
namespace {

using Json = nlohmann::json;

// A member's name as a refusal quotes it: a name may hold any character, and a refusal is one line.
std::string Printable(const std::string& name) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : name) {
        // Without the cast, bytes of UTF-8 letters could be negative and would be taken for
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
        } else {
            // A line feed, byte 10, becomes `\x0a`.
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return shown;
}

// One object of the file. It remembers the members that were asked for, so that a misspelt one can be reported.
class Section {
public:
    // The parentheses matter: braces could wrap the value in an array of one element. `path` is
    // the prefix for messages, empty for the root and "links." for a child.
    Section(Json json, std::string path) : json(std::move(json)), path(std::move(path)) {}

    // Leaves `value` alone if the member is absent. One that is present is removed once read,
    // which is what `Finish` relies on, so a key can be read only once.
    template <class T>
    void Read(const std::string& key, T& value) {
        if (!json.contains(key)) return;
        try {
            value = json[key].get<T>();
        } catch (const Json::exception&) {
            Fail(key, "has the wrong type");
        }
        json.erase(key);
    }

    // An empty address is accepted, and stands for none.
    void ReadAddress(const std::string& key, std::string& url) {
        Read(key, url);
        if (!url.empty() && !IsWebAddress(url)) Fail(key, "must be an http or https address");
    }

    void ReadSocialAppAddress(const std::string& key, std::string& url) {
        Read(key, url);
        if (!url.empty() && !IsSocialAppAddress(url)) Fail(key, "must be an http, https or social:// address");
    }

    // The closing slashes go after the check, so a host comes out the same with or without them.
    void ReadHost(const std::string& key, std::string& url) {
        ReadAddress(key, url);
        while (url.ends_with('/')) url.pop_back();
    }

    void ReadSupply(AdSupply& supply) {
        static const std::map<std::string, AdSupply> names{{"fill", AdSupply::Fill},
                                                           {"no-fill", AdSupply::NoFill},
                                                           {"fail-to-show", AdSupply::FailToShow},
                                                           {"fail-to-start", AdSupply::FailToStart}};
        // An absent member means "fill", whatever `supply` held before.
        std::string name = "fill";
        Read("supply", name);
        if (!names.contains(name)) Fail("supply", "must be fill, no-fill, fail-to-show or fail-to-start");
        supply = names.at(name);
    }

    void ReadTiers(const std::string& key, std::vector<std::string>& units) {
        Read(key, units);
        // Checked even if the member is absent, so the defaults have to hold three as well.
        if (units.size() != 3) Fail(key, "must hold three unit ids");
    }

    // Reading into an object type refuses any other kind of value. An absent child gives an empty
    // section, whose members then keep their defaults.
    Section Child(const std::string& key) {
        Json::object_t members;
        Read(key, members);
        return {std::move(members), path + key + "."};
    }

    // Must come after all reads of the section, as a member that is still there is refused. It
    // names one leftover, even if there are several.
    void Finish() const {
        if (!json.empty()) Fail(json.begin().key(), "is not a setting");
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
        throw std::runtime_error(Printable(path + key) + " " + problem);
    }

private:
    Json json;
    std::string path;
};

// The section is taken by value, since `Child` makes a new one for each call. A new setting needs
// its own line before `Finish`, or files that use it are refused. The same holds for the overloads
// below.
void Read(Section section, Settings::Mediation& ads) {
    section.ReadSupply(ads.supply);
    section.Read("sdkKey", ads.sdkKey);
    section.Read("name", ads.name);
    section.Read("interAdUnitId", ads.interAdUnitId);
    section.Read("RewardAdUnitId", ads.RewardAdUnitId);
    section.Read("bannerAdUnitId", ads.bannerAdUnitId);
    section.Read("AppOpenAdUnitId", ads.AppOpenAdUnitId);
    section.Read("mrecAdUnitId", ads.mrecAdUnitId);
    section.Finish();
}

void Read(Section section, Settings::SecondSource& ads) {
    section.ReadSupply(ads.supply);
    section.Read("name", ads.name);
    section.ReadTiers("appOpenUnits", ads.appOpenUnits);
    section.ReadTiers("interstitialUnits", ads.interstitialUnits);
    section.Finish();
}

void Read(Section section, Settings::Boards& boards) {
    section.Read("campaign", boards.campaign);
    section.Read("boss", boards.boss);
    section.Read("endless", boards.endless);
    section.Finish();
}

void Read(Section section, Settings::Pages& links) {
    section.ReadAddress("store", links.store);
    section.ReadAddress("terms", links.terms);
    section.ReadAddress("privacy", links.privacy);
    section.ReadAddress("social", links.social);
    section.ReadAddress("group", links.group);
    section.ReadSocialAppAddress("groupApp", links.groupApp);
    section.Finish();
}

// The members that lead to the one being read, as "links.store".
class MemberPath {
public:
    // Each open object or array has one entry, and a key overwrites the entry of its object. For
    // "store" within "links", the list grows from one empty entry to "links", then to "links" and
    // an empty one, then to "links" and "store". The root's own entry is there before its first
    // key, so `back` is valid.
    bool Follow(Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        if (event == Event::object_start || event == Event::array_start) members.emplace_back();
        if (event == Event::object_end || event == Event::array_end) members.pop_back();
        if (event == Event::key) members.back() = parsed.get<std::string>();
        // True tells the parser to keep the value.
        return true;
    }

    std::string Text() const {
        std::string text;
        for (const std::string& member : members) {
            // Arrays have no keys, so their entries stay empty and add nothing: a number in the
            // list "a" is reported as "a".
            if (member.empty()) continue;
            text += (text.empty() ? "" : ".") + member;
        }
        return Printable(text);
    }

private:
    std::vector<std::string> members;
};

// Every fault is told in words of our own: the library's quote the text, which may be a key.
Json ParseObject(std::string_view text) {
    // Lives outside the `try`, so that a handler can still read where the parse stopped.
    MemberPath path;
    Json json;
    try {
        json = Json::parse(
            text, [&path](int, Json::parse_event_t event, Json& parsed) { return path.Follow(event, parsed); }, true,
            /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        const std::string_view before = text.substr(0, std::min(error.byte, text.size()));
        throw std::runtime_error("not valid JSON, at line " + std::to_string(std::ranges::count(before, '\n') + 1));
    } catch (const Json::out_of_range&) {
        // The one fault of this kind that a parse finds is a number too large for a double.
        const std::string member = path.Text();
        // The path is empty if the number stands outside any named member, as when it is the whole
        // text.
        throw std::runtime_error(member.empty() ? "a number is too large" : member + " is too large a number");
    } catch (const Json::exception&) {
        // Comes last because the two kinds above derive from this one and would be caught here
        // first.
        throw std::runtime_error("not valid JSON");
    }
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    return json;
}

// Gives an empty path if neither variable leads to a folder; `Load` then finds no file and uses
// the defaults.
std::filesystem::path UsersOwnFile() {
    const char* folder = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (folder && *folder) return std::filesystem::path(folder) / "henfall/settings.json";
    return home ? std::filesystem::path(home) / ".config/henfall/settings.json" : "";
}

void Blot(std::string& text, const std::string& secret) {
    static const std::string blot = "***";
    // An empty secret would be found at every position.
    if (secret.empty()) return;
    // The search goes on behind the blot. Otherwise a secret of a single star would be found again
    // in its own replacement, without end.
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + blot.size()))
        text.replace(at, secret.size(), blot);
}

}  // namespace

// `Parse` and `Load` return a new value and leave this one as it is.
Settings Settings::current;

Settings Settings::Parse(std::string_view json) {
    Settings settings;
    Section root(ParseObject(json), "");
    root.ReadHost("netlogHost", settings.netlogHost);
    root.ReadHost("webHost", settings.webHost);
    root.ReadHost("syncHost", settings.syncHost);
    root.Read("accessKey", settings.accessKey);
    if (settings.accessKey.find_first_of("\r\n") != std::string::npos) root.Fail("accessKey", "must be one line");
    root.Read("environment", settings.environment);
    // The default is checked as well, since an absent member leaves it in place.
    if (settings.environment != "RELEASED" && settings.environment != "DEV")
        root.Fail("environment", "must be RELEASED or DEV");
    root.Read("loggers", settings.loggers);
    Read(root.Child("ads"), settings.ads);
    Read(root.Child("secondAds"), settings.secondAds);
    Read(root.Child("boards"), settings.boards);
    Read(root.Child("links"), settings.links);
    // Runs after the children are taken out, or their names would be refused as unknown.
    root.Finish();
    return settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    // The user's own file is optional: if it is absent, or cannot be looked up, the defaults
    // apply. A file named by the caller must be readable. The path passed on exists and so is not
    // empty, which ends the recursion after one step. The call stands outside the `try`, so a
    // message names the file once.
    if (file.empty()) return std::filesystem::exists(UsersOwnFile(), ignored) ? Load(UsersOwnFile()) : Settings{};
    try {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        return Parse(text.str());
    } catch (const std::exception& error) {
        throw std::runtime_error("settings file " + file.string() + ": " + error.what());
    }
}

// Works on its own copy of the text.
std::string Settings::Mask(std::string text) const {
    static const std::string marker = "apikey=";
    Blot(text, accessKey);
    Blot(text, ads.sdkKey);
    for (const auto& [package, url] : loggers) {
        // A logger's secret is what follows the marker in its url; a url without the marker adds
        // none.
        if (auto at = url.find(marker); at != std::string::npos) Blot(text, url.substr(at + marker.size()));
    }
    return text;
}

}  // namespace hf
