#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Http.h"

namespace hf {

// Runs the web requests of `NetManager`, and starts it.
class NetMonobehavior : public Component {
public:
    using WebCallback = std::function<void(const HttpResponse&)>;
    static inline Ref<NetMonobehavior> Instance;

    void OnCreate() override;

    // Posts JSON text. The answer is only logged.
    void Send(const std::string& uri, const std::string& data, bool isRequireKey);
    // Fetches the remote configuration.
    void LoadEvent(const std::string& keyValue, WebCallback callbackSuccess, WebCallback callbackError);

private:
    Routine Exchange(HttpRequest request, WebCallback callbackSuccess, WebCallback callbackError);
};

}  // namespace hf
