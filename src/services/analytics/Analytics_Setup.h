#pragma once

#include "engine/scene/Component.h"
#include "platform/Analytics.h"

namespace hf {

// Starts the analytics client.
class Analytics_Setup : public Component {
public:
    static inline Ref<Analytics_Setup> current;

    // Sends an event if the client is ready. Nothing is kept for later.
    static void Send(const std::string& name, const std::vector<EventParameter>& parameters = {});

    void OnCreate() override;
    void OnStart() override;

private:
    bool isInit_analytics = false;
};

}  // namespace hf
