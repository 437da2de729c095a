/*
 * Converts moments to and from the stored tick text, and to local calendar dates. Reading falls
 * back to the caller's value when the text cannot be decoded, and the date functions work on the
 * time shifted by the local offset.
 */
#include "core/state/Timestamp.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <limits>

#include "core/state/DeveloperKeys.h"
#include "platform/Store.h"

namespace hf {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr Ticks kUnixEpoch{621'355'968'000'000'000};
// Bit 63 alone. It makes the written number negative, which is how reading tells this form from
// bare ticks.
constexpr std::int64_t kLocalFlag = std::numeric_limits<std::int64_t>::min();
// The low 62 bits, so the mask strips both top bits and leaves the tick count.
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

// The moment at which the local clock shows `wall`.
Clock::Time FromWallClock(Clock::Time wall) { return wall - Clock::LocalOffset(wall - Clock::LocalOffset(wall)); }

}  // namespace

std::string EncodeTimestamp(Clock::Time time) {
    return std::to_string(kLocalFlag | (kUnixEpoch + time.time_since_epoch()).count());
}

std::optional<Clock::Time> DecodeTimestamp(std::string_view text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12x" stops before the end and is rejected.
    if (error != std::errc{} || rest != end || value == 0) return std::nullopt;
    // Flooring rounds towards the past on both sides of the epoch, where a plain cast would round
    // earlier moments up.
    const Clock::Time time(std::chrono::floor<std::chrono::microseconds>(Ticks(value & kTickBits) - kUnixEpoch));
    return value < 0 ? time : FromWallClock(time);
}

Clock::Time ReadTimestamp(std::string_view key, Clock::Time fallback) {
    return DecodeTimestamp(Store::GetString(key)).value_or(fallback);
}

void WriteTimestamp(std::string_view key, Clock::Time time) { Store::SetString(key, EncodeTimestamp(time)); }

std::chrono::local_days DateOf(Clock::Time time) {
    // After the shift, whole days end at local midnight: 23:30 UTC at an offset of two hours is
    // 01:30, and so falls on the next date.
    const auto wall = time.time_since_epoch() + Clock::LocalOffset(time);
    return std::chrono::local_days(std::chrono::floor<std::chrono::days>(wall));
}

std::string DateText(Clock::Time time) {
    const std::chrono::year_month_day date(DateOf(time));
    return fmt::format("{:02}/{:02}/{:04} 00:00:00", unsigned(date.month()), unsigned(date.day()), int(date.year()));
}

Clock::Time AddDays(Clock::Time time, int days) {
    // The days are added to the local reading, which is then turned back into a moment. If the
    // offset grows from one hour to two overnight, 9:00 stays 9:00 and the moment moves by only 23
    // hours.
    return FromWallClock(time + Clock::LocalOffset(time) + std::chrono::days(days));
}

Clock::Time SelectedNow() { return kUsesDeviceClock.Get() ? Clock::DeviceNow() : Clock::TrustedNow(); }

}  // namespace hf
