/*
 * Keeps the player's values in one map in memory and, beside it, the set of keys that differ from
 * what is on disk. `Set` and the deletions record the key, and `Commit` hands map and set to the
 * `StoreFile` and empties the set only after a save that succeeded. `Open` begins with `Close`, so
 * one folder's values cannot leak into another's. The whole program shares this state and no mutex
 * guards it, so calls from different threads must not overlap.
 */
#include "platform/Store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/StoreFile.h"

namespace hf {
namespace {

constexpr int kCommitsBetweenRetries = 60;

Store::Values values;
StoreFile::Keys changed;
std::unique_ptr<StoreFile> file;
int retryIn = 0;

const Store::Value* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

// The whole text as a finite number: "5000", "-2.5", "1e3". Spaces and anything after the number refuse it.
std::optional<double> NumberIn(const std::string& text) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

std::optional<double> NumberOf(const Store::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return NumberIn(*text);
    // Infinity passes, as `IntOf` clamps it. NaN would slip through the clamp, and its cast to an
    // int is undefined.
    if (const auto* real = std::get_if<float>(&value)) return std::isnan(*real) ? std::nullopt : std::optional(*real);
    return std::get<int>(value);
}

}  // namespace

std::optional<int> Store::IntOf(const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    const auto number = NumberOf(value);
    if (!number) return {};
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since casting a double beyond the int range is undefined: "-2.5"
    // gives -2, and "1e10" gives 2147483647.
    return int(std::clamp(std::trunc(*number), double(Limits::min()), double(Limits::max())));
}

std::optional<float> Store::FloatOf(const Value& value) {
    if (const float* real = std::get_if<float>(&value)) return *real;
    const auto number = NumberOf(value);
    if (!number) return {};
    constexpr double kLargest = std::numeric_limits<float>::max();
    return float(std::clamp(*number, -kLargest, kLargest));
}

int Store::GetInt(std::string_view key, int fallback) {
    const Value* value = Find(key);
    return value ? IntOf(*value).value_or(fallback) : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const Value* value = Find(key);
    return value ? FloatOf(*value).value_or(fallback) : fallback;
}

std::string Store::GetString(std::string_view key, std::string fallback) {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : fallback;
}

void Store::Set(std::string_view key, Value value) {
    // An equal value leaves `changed` alone, so setting the same thing again and again causes no
    // write. Values of different types differ, so an int 1 over a float 1 is a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

bool Store::Has(std::string_view key) { return values.contains(key); }

void Store::Delete(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Recorded first, as `key` may be a view into the very entry that is erased.
    changed.emplace(key);
    values.erase(found);
}

void Store::DeleteAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

const Store::Values& Store::All() { return values; }

Store::Found Store::Open(const std::filesystem::path& folder) {
    Close();
    file = std::make_unique<StoreFile>(folder);
    return file->Load(values, changed);
}

bool Store::Commit() {
    if (changed.empty()) return true;
    // After a failure `retryIn` is 60: the next 59 calls return false without touching the disk,
    // and the 60th saves again.
    if (retryIn > 0 && --retryIn > 0) return false;
    if (file && !file->Save(values, changed)) {
        retryIn = kCommitsBetweenRetries;
        return false;
    }
    changed.clear();
    return true;
}

void Store::Close() {
    if (file && !changed.empty()) file->Save(values, changed);
    file.reset();
    values.clear();
    changed.clear();
    retryIn = 0;
}

}  // namespace hf
