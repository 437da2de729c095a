/*
 * Turns the records of the network log into JSON and hands them to `NetManager`. `Send` passes the
 * record to the manager, which calls back `ToJson`; that puts `clientTime` ahead of whatever the
 * record's own `Fields` returns. Some records add the manager's country, version and platform
 * through `WithOrigin`, while others carry only what their caller filled in.
 */
#include "services/net/CSMessage.h"

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "services/net/NetManager.h"

namespace hf {
namespace {

using Json = nlohmann::ordered_json;

// The game's own logs end with where they come from.
Json WithOrigin(Json fields) {
    const NetManager& client = NetManager::Instance();
    // A new key is appended to an ordered object, so these three come last. They are read while
    // the record is turned into JSON: before `NetManager::Start` has run they are the defaults,
    // such as "PC" and "EN".
    fields["country"] = client.country;
    fields["version"] = client.version;
    fields["platform"] = client.platform;
    return fields;
}

}  // namespace

// Adds the zone's offset to the present instant and counts the sum from 1970. With an offset of
// two hours, the instant 0 gives 7,200,000. The value can jump when the zone or daylight saving
// changes, so it does not measure durations.
std::int64_t LocalMilliseconds() {
    const Clock::Time now = Clock::DeviceNow();
    return std::chrono::floor<std::chrono::milliseconds>(now + Clock::LocalOffset(now)).time_since_epoch().count();
}

std::string CSMessage::ToJson() const {
    Json record{{"clientTime", clientTime}};
    record.update(Fields());
    // An indent of -1 keeps the text on one line. With `replace`, bytes that are not valid UTF-8
    // become U+FFFD, where the default handler would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void CSMessage::Send() const { NetManager::Instance().Send(*this); }

// Carries its own version, platform and country, which `NetManager::SendNotifyUser` fills, so it
// does not need `WithOrigin`.
Json CSNotifyUser::Fields() const {
    return {{"request_id", request_id}, {"player_id", player_id}, {"player_name", player_name}, {"version", version},
            {"platform", platform},     {"country", country},     {"timezone", timezone}};
}

Json CSLevelLog::Fields() const {
    return WithOrigin(
        {{"level", level}, {"difficulty", difficulty}, {"duration", duration}, {"status", status}, {"where", where}});
}

Json CSInAppLog::Fields() const {
    return WithOrigin({{"productId", productId},
                       {"transactionId", transactionId},
                       {"purchaseToken", purchaseToken},
                       {"currencyCode", currencyCode},
                       {"price", price},
                       {"where", where},
                       {"level", level}});
}

Json CSResourceLog::Fields() const {
    return WithOrigin({{"flowType", flowType},
                       {"itemType", itemType},
                       {"itemId", itemId},
                       {"currency", currency},
                       {"amount", amount},
                       {"level", level}});
}

Json CSAdLog::Fields() const {
    return WithOrigin({{"sessionId", sessionId},
                       {"type", type},
                       {"adId", adId},
                       {"adSource", adSource},
                       {"adName", adName},
                       {"adWhere", adWhere},
                       {"level", level}});
}

Json CSUpdateAdLog::Fields() const { return {{"sessionId", sessionId}, {"status", status}}; }

Json CSLoadGameLog::Fields() const { return {{"timeLoadGame", timeLoadGame}, {"level", level}}; }

Json CSEvent::Fields() const {
    return {{"request_id", request_id},
            {"player_id", player_id},
            {"type", type},
            {"product_id", product_id},
            {"transaction_id", transaction_id},
            {"purchase_token", purchase_token},
            {"purchase_value", purchase_value},
            {"purchase_currency", purchase_currency},
            {"purchase_date", purchase_date},
            {"app_ver", app_ver},
            {"platform", platform},
            {"country", country},
            {"timezone", timezone}};
}

}  // namespace hf
