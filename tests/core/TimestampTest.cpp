/*
 * Checks the stored form of a point in time and the reckoning of local days, under a fixed time
 * zone that the fixture sets and later takes back.
 */
#include "core/state/Timestamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace hf {
namespace {

using namespace std::chrono;

// In Central Europe, where summer time began on 30 March 2025.
class TimestampTest : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because setenv may invalidate the pointer from getenv.
        if (const char* zone = std::getenv("TZ")) zoneBefore = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        // A variable that was unset must be removed again, not left empty.
        zoneBefore ? setenv("TZ", zoneBefore->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> zoneBefore;
};

TEST_F(TimestampTest, TheStoredTextIsTicksSinceTheYearOne) {
    const Clock::Time noon = sys_days(2025y / January / 15) + 12h;
    // The number is the UTC tick count less 2^63: 638725392000000000 - 9223372036854775808.
    EXPECT_EQ(EncodeTimestamp(noon), "-8584646644854775808");
    EXPECT_EQ(DecodeTimestamp("-8584646644854775808"), noon);
    EXPECT_EQ(DecodeTimestamp("638725392000000000"), noon - 1h) << "bare ticks are local time";
    for (const char* none : {"", "0", "soon", "12x", "99999999999999999999"})
        EXPECT_FALSE(DecodeTimestamp(none)) << none;
}

TEST_F(TimestampTest, DaysAreLocalAndNoneIsSkippedAtTheChangeToSummerTime) {
    const Clock::Time lateEvening = sys_days(2025y / March / 29) + 22h + 30min;
    EXPECT_EQ(DateText(lateEvening), "03/29/2025 00:00:00");
    EXPECT_EQ(DateText(lateEvening + 30min), "03/30/2025 00:00:00");
    // 22:30 UTC is 23:30 local time. The next local day has only 23 hours, so the same clock time
    // comes an hour early.
    EXPECT_EQ(AddDays(lateEvening, 1), lateEvening + 23h);
}

}  // namespace

}  // namespace hf
