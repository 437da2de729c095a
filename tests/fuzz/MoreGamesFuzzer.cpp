// The web host's list of other games: whatever the text, a sale is a usable percentage, only other games' web addresses
// are promoted, one icon beside each, and what is taken reads back as itself.

#include <cstdint>
#include <pugixml.hpp>
#include <sstream>
#include <string>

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
    if (!list->complete) return 0;

    const std::string written = Write(*list);
    const auto again = ReadMoreGames(written);
    Require(again && Same(*again, *list), "a list that was taken reads back as itself", written);
    return 0;
}
