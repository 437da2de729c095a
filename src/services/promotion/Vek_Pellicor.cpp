/*
 * Fetches the list once at the start, if a web host is set, and copies its content into the
 * facade. Load waits for the download, and ReadList parses the text and applies the sale before
 * the games.
 */
#include "services/promotion/Vek_Pellicor.h"

#include <spdlog/spdlog.h>

#include "platform/Settings.h"
#include "services/Vek_Interface.h"
#include "services/net/Download.h"
#include "services/promotion/MoreGames.h"

namespace hf {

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
    const std::optional<MoreGames> list = ReadMoreGames(xml);
    if (!list) return spdlog::info("More games: don't load!");

    Vek_Interface& facade = *Vek_Interface::Current;
    if (list->sale) {
        facade.SaleState = true;
        facade.propo_sale = *list->sale;
    }
    if (!list->complete) return spdlog::warn("More games: a sale cannot be read");
    facade.linkApp.insert(facade.linkApp.end(), list->links.begin(), list->links.end());
    facade.linkIcon.insert(facade.linkIcon.end(), list->icons.begin(), list->icons.end());
    // createIcon drops a picture whose index has no slot, so there must be one per link: 2 links
    // joined by 3 more need 5. Pictures loaded earlier are cleared and fetched again.
    facade.iconList.assign(facade.linkApp.size(), Picture());
}

}  // namespace hf
