/*
 * Picks out of an XML list the sale and the promoted games that concern this game. ReadMoreGames
 * hands the sales to ReadSale first and gathers the apps afterwards, so a sale that cannot be read
 * ends the work before any app is looked at.
 */
#include "services/promotion/MoreGames.h"

#include <pugixml.hpp>

#include "core/util/Numbers.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace hf {
namespace {

// Beyond this the coins of the largest pack would no longer fit their counter.
constexpr int kLargestSale = 10'000;

bool NamesThisGame(std::string_view link) { return link.find(Device::kPackageId) != std::string_view::npos; }

// False if a number cannot be read.
bool ReadSale(pugi::xml_node sale, MoreGames& list) {
    const auto status = ParseInt(sale.child_value("status"));
    if (!status) return false;
    // The proportion is read only for a running sale of this game, so a bad one in another entry
    // does not stop the reading.
    if (*status == 0 || !NamesThisGame(sale.child_value("link"))) return true;
    const auto proportion = ParseInt(sale.child_value("proportion"));
    if (!proportion || *proportion < 0 || *proportion > kLargestSale) return false;
    list.sale = float(*proportion);
    return true;
}

}  // namespace

std::optional<MoreGames> ReadMoreGames(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) return {};

    MoreGames list;
    const pugi::xml_node root = document.child("moregames");
    for (const pugi::xml_node sale : root.children("sale")) {
        list.complete = ReadSale(sale, list);
        if (!list.complete) return list;
    }
    for (const pugi::xml_node app : root.children("app")) {
        const std::string link = app.child_value("link");
        if (NamesThisGame(link) || !IsWebAddress(link)) continue;
        list.links.push_back(link);
        // Pushed even when the entry has no icon, because the facade finds a link and its icon by
        // the same index.
        list.icons.push_back(app.child_value("icon"));
    }
    return list;
}

}  // namespace hf
