#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace hf {

struct CSMessage;
struct HttpResponse;

// The client of the network log: announces the player, fetches the remote configuration and posts log records.
class NetManager {
public:
    static NetManager& Instance();
    // A new configuration has been stored.
    static inline Signal<> OnCallback;

    std::string platform = "PC", version = "1.0", country = "EN";

    // Sends the two requests of a launch. `loggerUri` is where log records go, if anywhere.
    void Start(std::string loggerUri);
    void SendNotifyUser() const;
    // Asks for one key of the configuration, or with an empty one for all.
    void LoadRemoteConfig(const std::string& keyValue) const;
    // Posts a record to the event logger.
    void Send(const CSMessage& message) const { Send(uri, false, message); }
    // Posts a record, with the access key if it `isRequired`.
    void Send(const std::string& url, bool isRequired, const CSMessage& message) const;

private:
    static void CallbackSuccess(const HttpResponse& response);
    static void CallbackFail(const HttpResponse& response);

    std::string uri;
};

}  // namespace hf
