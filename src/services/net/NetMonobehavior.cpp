/*
 * Carries the requests of `NetManager` over HTTP. `OnCreate` publishes the component and starts
 * the manager, which calls back into `Send` and `LoadEvent`; both build a request and leave it to
 * an `Exchange` routine.
 */
#include "services/net/NetMonobehavior.h"

#include <spdlog/spdlog.h>

#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/net/Download.h"
#include "services/net/NetManager.h"

namespace hf {
namespace {

constexpr int kTimeoutMs = 5000;
// Some twenty times the whole configuration, and still quick to parse within a frame.
constexpr std::size_t kLongestAnswer = 64 << 10;

// Redirects are off so that the key is not carried on to another address.
void AddAccessKey(HttpRequest& request) {
    request.headers.push_back("access-key: " + Settings::current.accessKey);
    request.followRedirects = false;
}

}  // namespace

void NetMonobehavior::OnCreate() {
    // Must come before `Start`, whose launch requests go through `Instance` and are dropped while
    // it is null.
    Instance = this;
    const Settings& settings = Settings::current;
    const auto logger = settings.loggers.find(Device::kPackageId);
    // A package without a logger gets an empty address, for which `NetManager::Send` posts
    // nothing.
    const std::string endpoint = logger == settings.loggers.end() ? "" : logger->second;
    spdlog::debug("Start Connect With: {}", settings.Mask(endpoint));
    NetManager::Instance().Start(endpoint);
}

void NetMonobehavior::Send(const std::string& uri, const std::string& data, bool isRequireKey) {
    HttpRequest request = JsonUpload("POST", uri, data);
    request.headers.push_back("Transfer-Encoding: chunked");
    if (isRequireKey) AddAccessKey(request);
    StartRoutine(Exchange(std::move(request), nullptr, nullptr));
}

void NetMonobehavior::LoadEvent(const std::string& keyValue, WebCallback callbackSuccess, WebCallback callbackError) {
    HttpRequest request;
    request.url = Settings::current.netlogHost + "/api/remote_config.jsp?player_id=" + Device::Id();
    // An empty key leaves the parameter out, which asks for the whole configuration.
    if (!keyValue.empty()) request.url += "&key=" + keyValue;
    request.url += "&environment=" + Settings::current.environment;
    AddAccessKey(request);
    StartRoutine(Exchange(std::move(request), std::move(callbackSuccess), std::move(callbackError)));
}

// Takes its arguments by value because the routine goes on after the caller has returned, when
// references to the caller's locals would dangle.
Routine NetMonobehavior::Exchange(HttpRequest request, WebCallback callbackSuccess, WebCallback callbackError) {
    request.timeoutMs = kTimeoutMs;
    request.maxBytes = kLongestAnswer;
    HttpResponse response;
    co_await Download(request, response);
    if (response.Succeeded()) {
        // Null for posted records, whose answer nobody awaits.
        if (callbackSuccess) callbackSuccess(response);
        spdlog::debug("Response: {:.500}", Settings::current.Mask(response.body));
    } else {
        if (callbackError) callbackError(response);
        spdlog::warn("{}: {}", Settings::current.Mask(request.url), response.Problem());
    }
}

}  // namespace hf
