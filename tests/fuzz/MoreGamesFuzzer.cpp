// The web host's list of other games: whatever the text, a sale is a usable percentage, only other games' web addresses
// are promoted, one icon beside each, and what is taken reads back as itself.

#include <charconv>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Property.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "services/promotion/MoreGames.h"

using namespace hf;

namespace {

// The list that a host would serve to say just this.
std::string Write(const MoreGames& list) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("moregames");
    if (list.sale) {
        pugi::xml_node sale = root.append_child("sale");
        sale.append_child("status").text().set(1);
        sale.append_child("link").text().set((std::string("https://store.example/") + Device::kPackageId).c_str());
        sale.append_child("proportion").text().set(int(*list.sale));
    }
    for (std::size_t i = 0; i < list.links.size(); ++i) {
        pugi::xml_node app = root.append_child("app");
        app.append_child("link").text().set(list.links[i].c_str());
        app.append_child("icon").text().set(list.icons[i].c_str());
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// A whole number in the text, as the host writes one.
std::optional<long long> Whole(const char* text) {
    std::string_view digits(text);
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// The list's root. XML has one; of a text with more, the list is the first.
pugi::xml_node Root(const pugi::xml_document& text) { return text.select_node("/moregames").node(); }

// Some sale in the text is on, names this game and gives just this percentage.
bool Announces(const pugi::xml_document& text, float sale) {
    for (const pugi::xpath_node& node : Root(text).select_nodes("sale")) {
        const pugi::xml_node entry = node.node();
        const auto status = Whole(entry.child_value("status")), proportion = Whole(entry.child_value("proportion"));
        if (status && *status != 0 &&
            std::string_view(entry.child_value("link")).find(Device::kPackageId) != std::string_view::npos &&
            proportion && float(*proportion) == sale)
            return true;
    }
    return false;
}

// The games that the text offers for promotion: each app's link beside its own icon.
std::vector<std::pair<std::string, std::string>> Offered(const pugi::xml_document& text) {
    std::vector<std::pair<std::string, std::string>> apps;
    for (const pugi::xpath_node& node : Root(text).select_nodes("app"))
        apps.emplace_back(node.node().child_value("link"), node.node().child_value("icon"));
    return apps;
}

bool Same(const MoreGames& a, const MoreGames& b) {
    return a.sale == b.sale && a.links == b.links && a.icons == b.icons && a.complete == b.complete;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const auto list = ReadMoreGames(text);
    if (!list) return 0;

    if (list->sale) {
        Require(*list->sale >= 0 && *list->sale <= 10'000 && *list->sale == float(int(*list->sale)),
                "a sale is a whole percentage of a size that a pack can hold", std::to_string(*list->sale));
    }
    Require(list->links.size() == list->icons.size(), "each promoted game has its icon");
    Require(list->complete || list->links.empty(), "a list whose sale cannot be read promotes nothing");
    for (const std::string& link : list->links) {
        Require(IsWebAddress(link), "a promoted game is a web address", link);
        Require(link.find(Device::kPackageId) == std::string::npos, "the game never promotes itself", link);
    }

    // What the text says, found by paths.
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (list->sale) {
        Require(Announces(document, *list->sale),
                "a sale is taken only from one that is on, for this game, at its own percentage",
                std::to_string(*list->sale));
    }
    if (!list->complete) return 0;
    std::vector<std::pair<std::string, std::string>> promoted, others;
    for (std::size_t i = 0; i < list->links.size(); ++i) promoted.emplace_back(list->links[i], list->icons[i]);
    for (const auto& app : Offered(document)) {
        if (IsWebAddress(app.first) && app.first.find(Device::kPackageId) == std::string::npos) others.push_back(app);
    }
    Require(promoted == others, "every other game's web address is promoted, in order, beside its own icon");

    const std::string written = Write(*list);
    const auto again = ReadMoreGames(written);
    Require(again && Same(*again, *list), "a list that was taken reads back as itself", written);
    return 0;
}
