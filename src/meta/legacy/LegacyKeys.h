#pragma once

#include <string_view>

#include "core/state/StoredKey.h"

// The encodings of the legacy settings that `StoredKey` doesn't have.
namespace hf {

// A flag that is stored as `on` or `off`, and that reads as true on `on`'s side of the step from 0 to 1.
class LegacyFlag {
public:
    static constexpr LegacyFlag Plain(std::string_view key, bool fallback = false) { return {key, 1, 0, fallback}; }
    static constexpr LegacyFlag Signed(std::string_view key) { return {key, 1, -1, false}; }
    static constexpr LegacyFlag Inverted(std::string_view key) { return {key, 0, 1, true}; }

    bool Get() const { return (stored.Get() > 0) == (on > 0); }
    void Set(bool value) const { stored.Set(value ? on : off); }
    // Stores what an absent key reads as.
    void Seed() const { stored.Set(stored.Get()); }

private:
    constexpr LegacyFlag(std::string_view key, int on, int off, bool fallback)
        : stored(key, fallback ? on : off), on(on), off(off) {}

    StoredInt stored;
    int on, off;
};

// A value that is written to the store, but read from memory. Only `Load` reads the store.
template <class T>
class CachedKey {
public:
    explicit CachedKey(std::string_view key, typename StoredKey<T>::Fallback fallback = {}) : stored(key, fallback) {}

    const T& Get() const { return value; }
    void Set(const T& newValue) { stored.Set(value = newValue); }
    void Load() { Set(stored.Get()); }

private:
    StoredKey<T> stored;
    T value{};
};

// An integer to which an addition counts as a gain, whatever its sign.
class LegacyStock : public StoredInt {
public:
    constexpr explicit LegacyStock(std::string_view key) : StoredInt(key) {}

    int Add(int amount) const { return StoredInt::Add(amount < 0 ? -amount : amount); }
};

}  // namespace hf
