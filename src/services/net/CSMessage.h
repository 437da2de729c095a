#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace hf {

// Milliseconds from 1970 to the time on the device's wall clock: local time, not UTC.
std::int64_t LocalMilliseconds();

// A record of the network log. It travels as a JSON object with its fields in order, `clientTime` first.
struct CSMessage {
    virtual ~CSMessage() = default;

    std::int64_t clientTime = LocalMilliseconds();

    // The name of the event; some records have none.
    virtual std::string GetEvent() const { return ""; }
    std::string ToJson() const;
    // Posts the record to the event logger.
    void Send() const;

protected:
    virtual nlohmann::ordered_json Fields() const = 0;
};

// Announces the player.
struct CSNotifyUser : CSMessage {
    std::string request_id, player_id, player_name, version, platform, country, timezone;

    nlohmann::ordered_json Fields() const override;
};

struct CSLevelLog : CSMessage {
    int level = 0;
    std::string difficulty;
    int duration = 0;
    std::string status, where;

    std::string GetEvent() const override { return "cs_level_log"; }
    nlohmann::ordered_json Fields() const override;
};

struct CSInAppLog : CSMessage {
    std::string productId, transactionId, purchaseToken, currencyCode, price, where;
    int level = 0;

    std::string GetEvent() const override { return "cs_inapp_log"; }
    nlohmann::ordered_json Fields() const override;
};

struct CSResourceLog : CSMessage {
    std::string flowType, itemType, itemId, currency;
    int amount = 0, level = 0;

    std::string GetEvent() const override { return "cs_resource_log"; }
    nlohmann::ordered_json Fields() const override;
};

struct CSAdLog : CSMessage {
    std::string sessionId, type, adId, adSource, adName, adWhere;
    int level = 0;

    std::string GetEvent() const override { return "cs_ad_log"; }
    nlohmann::ordered_json Fields() const override;
};

struct CSUpdateAdLog : CSMessage {
    std::string sessionId, status;

    std::string GetEvent() const override { return "cs_update_ad_log"; }
    nlohmann::ordered_json Fields() const override;
};

struct CSLoadGameLog : CSMessage {
    std::int64_t timeLoadGame = 0;
    int level = 0;

    std::string GetEvent() const override { return "cs_load_game_log"; }
    nlohmann::ordered_json Fields() const override;
};

// A purchase.
struct CSEvent : CSMessage {
    std::string request_id, player_id, type, product_id, transaction_id, purchase_token, purchase_value,
        purchase_currency, purchase_date, app_ver, platform, country, timezone;

    nlohmann::ordered_json Fields() const override;
};

}  // namespace hf
