#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

// Moments and dates as the store keeps them.
namespace hf {

// The decimal text of a signed 64-bit value: bit 63 set, and below it the moment in UTC as ticks of 100 ns since the
// start of the year 1.
std::string EncodeTimestamp(Clock::Time time);
// Also reads bare ticks, as local wall-clock time. Nothing for "0" or for a text that is no such value.
std::optional<Clock::Time> DecodeTimestamp(std::string_view text);

// A key without a value reads as `fallback`.
Clock::Time ReadTimestamp(std::string_view key, Clock::Time fallback);
void WriteTimestamp(std::string_view key, Clock::Time time);

// The local calendar date of a moment.
std::chrono::local_days DateOf(Clock::Time time);
// That date as the text of its midnight, "01/15/2025 00:00:00". It is only ever compared for equality.
std::string DateText(Clock::Time time);
// The same local time of day so many dates later, also across a change to or from summer time.
Clock::Time AddDays(Clock::Time time, int days);

// The trusted clock's time, or the device's while the developer key "HackTime" is 1.
Clock::Time SelectedNow();

}  // namespace hf
