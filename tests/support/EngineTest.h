#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"
#include "platform/Store.h"

namespace hf {

// Starts from an empty scene and an empty store, at noon on 15 January 2025, and fails if a callback threw.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        using namespace std::chrono;
        Engine::Reset();
        Store::Close();
        Clock::UseVirtual(sys_days(2025y / January / 15) + 12h);
        Random::Seed(1);
        Screen::size = {540.f, 960.f};
        errorsBefore = Errors::Count();
    }
    void TearDown() override {
        Engine::Reset();
        EXPECT_EQ(Errors::Count() - errorsBefore, expectedErrors) << Errors::Last();
    }

    // For a test whose callbacks are meant to throw.
    int expectedErrors = 0;

private:
    int errorsBefore = 0;
};

}  // namespace hf
