#include "services/promotion/Vek_Pellicor.h"

#include <spdlog/spdlog.h>

#include <pugixml.hpp>

#include "core/util/Numbers.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "services/Vek_Interface.h"
#include "services/net/Download.h"

namespace hf {
namespace {

// Beyond this the coins of the largest pack would no longer fit their counter.
constexpr int kLargestSale = 10'000;

bool NamesThisGame(std::string_view link) { return link.find(Device::kPackageId) != std::string_view::npos; }

// False if a number cannot be read.
bool ReadSale(pugi::xml_node sale, Vek_Interface& facade) {
    const auto status = ParseInt(sale.child_value("status"));
    if (!status) return false;
    if (*status == 0 || !NamesThisGame(sale.child_value("link"))) return true;
    const auto proportion = ParseInt(sale.child_value("proportion"));
    if (!proportion || *proportion < 0 || *proportion > kLargestSale) return false;
    facade.SaleState = true;
    facade.propo_sale = float(*proportion);
    return true;
}

}  // namespace

void Vek_Pellicor::OnStart() {
    if (!Settings::current.webHost.empty()) StartRoutine(Load());
}

Routine Vek_Pellicor::Load() {
    HttpRequest request;
    request.url = Settings::current.webHost + "/more_game/files/android.xml";
    HttpResponse response;
    co_await Download(request, response);
    ReadList(response.Succeeded() ? response.body : "");
}

void Vek_Pellicor::ReadList(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return spdlog::info("More games: don't load!");

    Vek_Interface& facade = *Vek_Interface::Current;
    const pugi::xml_node list = document.child("moregames");
    for (const pugi::xml_node sale : list.children("sale")) {
        if (!ReadSale(sale, facade)) return spdlog::warn("More games: a sale cannot be read");
    }
    for (const pugi::xml_node app : list.children("app")) {
        const std::string link = app.child_value("link");
        if (NamesThisGame(link) || !IsWebAddress(link)) continue;
        facade.linkApp.push_back(link);
        facade.linkIcon.push_back(app.child_value("icon"));
    }
    facade.iconList.assign(facade.linkApp.size(), Picture());
}

}  // namespace hf
