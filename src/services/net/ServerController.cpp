/*
 * Uploads player records to the sync server by PUT. `OnCreate` builds the addresses from the
 * configured host, and an upload given an empty address ends without a request.
 */
#include "services/net/ServerController.h"

#include <spdlog/spdlog.h>

#include <array>

#include "core/state/StoredKey.h"
#include "core/util/Singleton.h"
#include "platform/Settings.h"
#include "services/net/Download.h"

namespace hf {
namespace {

// Indexed by the `id` of `CreateUser`. The spellings are the names of the stored values, so a
// renamed key would no longer find what was saved under the old one.
constexpr std::array kCreatedKeys{"createuser", "createfighter", "creatbooster", "creatluckybox"};

}  // namespace

void ServerController::OnCreate() {
    // If registration is refused, the addresses stay empty.
    if (!RegisterSingle(Current, *this)) return;

    const std::string& host = Settings::current.syncHost;
    if (host.empty()) return;
    urlCreateUser = host + "/vexmora/api/user/createuser.php";
    urlUpdateUser = host + "/vexmora/api/user/updateinforuser.php";
    createFighter = host + "/vexmora/api/fighter/createfighter.php";
    updateFighter = host + "/vexmora/api/fighter/updatefighter.php";
    creatBooster = host + "/vexmora/api/booster/createbooster.php";
    updateBooster = host + "/vexmora/api/booster/updatebooster.php";
    createLuckyBox = host + "/vexmora/api/luckybox/createluckybox.php";
    updateLuckybox = host + "/vexmora/api/luckybox/updateluckybox.php";
}

Routine ServerController::CreateUser(std::string data, std::string url, int id) {
    if (url.empty()) co_return;
    co_await Seconds(0.2f);
    const HttpRequest request = JsonUpload("PUT", url, data);
    HttpResponse response;
    co_await Download(request, response);
    if (!response.Succeeded()) {
        spdlog::warn("{}: {}", url, response.Problem());
        co_return;
    }
    // Set only after the server has accepted the record. An `id` outside 0 to 3, such as -1,
    // uploads without noting anything.
    if (id >= 0 && id < std::ssize(kCreatedKeys)) StoredInt(kCreatedKeys[id]).Set(1);
    spdlog::debug("Response: {:.500}", response.body);
}

// Unlike `CreateUser`, sends without a delay and drops the answer, so a caller learns nothing of a
// failure. The strings are taken by value because the routine outlives the call.
Routine ServerController::UpdateUser(std::string data, std::string url) {
    if (url.empty()) co_return;
    const HttpRequest request = JsonUpload("PUT", url, data);
    HttpResponse ignored;
    co_await Download(request, ignored);
}

}  // namespace hf
