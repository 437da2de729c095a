/*
 * Holds the player's origin data and directs the traffic of the network log, leaving the web
 * requests to `NetMonobehavior`. `Start` fills in the origin, then announces the player and asks
 * for the configuration, whose answer returns through the two callbacks.
 */
#include "services/net/NetManager.h"

#include <spdlog/spdlog.h>

#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/net/CSMessage.h"
#include "services/net/NetMonobehavior.h"
#include "services/remote/RemoteConfigManager.h"

namespace hf {

NetManager& NetManager::Instance() {
    static NetManager instance;
    return instance;
}

void NetManager::Start(std::string loggerUri) {
    uri = std::move(loggerUri);
    version = Device::AppVersion();
    platform = "android";
    country = Device::Region();
    // Without a host both launch requests are left out, but the logger address and the origin are
    // already set for later records.
    if (Settings::current.netlogHost.empty()) return;
    SendNotifyUser();
    LoadRemoteConfig("");
}

void NetManager::SendNotifyUser() const {
    CSNotifyUser record;
    record.player_id = record.player_name = Device::Id();
    // The record's time followed by the device id: 1700000000000 and "ab12" give
    // "1700000000000ab12".
    record.request_id = std::to_string(record.clientTime) + record.player_id;
    record.version = version;
    record.platform = platform;
    record.country = country;
    record.timezone = Device::TimeZone();
    Send(Settings::current.netlogHost + "/api/user.jsp", true, record);
}

void NetManager::LoadRemoteConfig(const std::string& keyValue) const {
    if (NetMonobehavior::Instance) NetMonobehavior::Instance->LoadEvent(keyValue, CallbackSuccess, CallbackFail);
}

void NetManager::Send(const std::string& url, bool isRequired, const CSMessage& message) const {
    const std::string json = message.ToJson();
    spdlog::debug("{}: {}", ClassName(typeid(message)), json);
    // Without an address or a component the record is dropped, not queued.
    if (!url.empty() && NetMonobehavior::Instance) NetMonobehavior::Instance->Send(url, json, isRequired);
}

void NetManager::CallbackSuccess(const HttpResponse& response) {
    const auto config = RemoteConfigData::Parse(response.body);
    if (!config) return;
    // Stored before the signal, so that listeners find the new configuration.
    RemoteConfigManager::SetConfig(*config);
    OnCallback.Emit();
}

void NetManager::CallbackFail(const HttpResponse& response) {
    spdlog::debug("failed remote callback: {:.500}", Settings::current.Mask(response.body));
}

}  // namespace hf
