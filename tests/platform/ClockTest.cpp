/*
 * Rewrites the remembered clock.txt between two openings of the Clock to act out a changed device
 * time, with and without a reboot.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace hf {
namespace {

using namespace std::chrono_literals;

// A test cannot change the device's time, so it shifts what the last run remembered the other way.
TEST(Clock, TheTrustedTimeOutlastsAChangeOfTheDevicesWhileTheGameIsClosed) {
    // Within one boot a change of 48 hours either way is noticed. After a reboot a later time is
    // accepted, as the device may have been off, but an earlier one is not, since time can't be
    // before the last seen.
    const struct {
        bool rebooted;
        std::chrono::hours deviceMovedBy, trustedAheadBy;
    } cases[] = {{false, 48h, -48h}, {false, -48h, 48h}, {true, -48h, 48h}, {true, 48h, 0h}};
    for (const auto& [rebooted, deviceMovedBy, trustedAheadBy] : cases) {
        const TempFolder folder;
        Clock::Open(folder.path);
        Clock::Close();
        std::string boot;
        std::int64_t booted = 0, lastSeen = 0;
        ASSERT_TRUE(std::ifstream(folder.path / "clock.txt") >> boot >> booted >> lastSeen);
        const auto shift = std::chrono::microseconds(deviceMovedBy).count();
        std::ofstream(folder.path / "clock.txt")
            << (rebooted ? "earlier" : boot) << ' ' << booted - shift << ' ' << lastSeen - shift;

        Clock::Open(folder.path);
        // Rounding to hours hides the moments that the test itself takes.
        EXPECT_EQ(std::chrono::round<std::chrono::hours>(Clock::TrustedNow() - Clock::DeviceNow()), trustedAheadBy);
        Clock::Close();
    }
}

}  // namespace
}  // namespace hf
