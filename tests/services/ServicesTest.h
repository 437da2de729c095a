/*
 * Fixture for tests that check which analytics and attribution events the game sends. After the
 * base SetUp, two Recorder objects take the places of the clients and append the names they
 * receive to two vectors, which the tests read.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "platform/Clients.h"
#include "platform/Store.h"
#include "services/Vek_Interface.h"
#include "support/GameTest.h"

namespace hf {

// The game, with its analytics and attribution events written down.
class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Clients::Get().analytics = std::make_unique<Recorder>(events);
        Clients::Get().attribution = std::make_unique<Recorder>(attributed);
    }

    static Vek_Interface& Facade() { return *Vek_Interface::Current; }

    std::vector<std::string> events, attributed;

private:
    struct Recorder : Analytics {
        explicit Recorder(std::vector<std::string>& names) : names(names) {}
        // The parameters are dropped, so a test can compare names and their order but not values.
        void Log(const std::string& name, const std::vector<EventParameter>&) override { names.push_back(name); }
        std::vector<std::string>& names;
    };
};

}  // namespace hf
