#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace hf {

// One key of the store, with its type and what it reads as while it is absent. Nothing is cached. `T` is `int`,
// `float`, `bool` (stored as 0 or 1, and true only for 1) or `std::string`.
//
// Declare a key beside the code that owns it:
//     inline constexpr StoredInt kDefeats{"countDie"};
//     inline constexpr StoredInts kFighterOwned{"damua"};  // kFighterOwned[3] is "damua3".
template <class T>
class StoredKey {
public:
    using Fallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    // `stem` is not copied. An index of -1 is none.
    constexpr explicit StoredKey(std::string_view stem, Fallback fallback = {}, int index = -1)
        : stem(stem), fallback(fallback), index(index) {}

    std::string Name() const;
    T Get() const;
    void Set(const T& value) const;
    bool Exists() const;
    void Delete() const;

    // Adds to the value, and returns the sum.
    T Add(T amount) const requires(std::is_same_v<T, int> || std::is_same_v<T, float>);

private:
    std::string_view stem;
    Fallback fallback;
    int index;
};

// A key for each item of a kind: the stem followed by the item's index.
template <class T>
class StoredKeys {
public:
    using Fallback = typename StoredKey<T>::Fallback;

    constexpr explicit StoredKeys(std::string_view stem, Fallback fallback = {}) : stem(stem), fallback(fallback) {}

    template <class Index>
    requires std::is_integral_v<Index> || std::is_enum_v<Index>
    constexpr StoredKey<T> operator[](Index index) const { return StoredKey<T>(stem, fallback, int(index)); }

private:
    std::string_view stem;
    Fallback fallback;
};

using StoredInt = StoredKey<int>;
using StoredFloat = StoredKey<float>;
using StoredFlag = StoredKey<bool>;
using StoredString = StoredKey<std::string>;
using StoredInts = StoredKeys<int>;
using StoredFloats = StoredKeys<float>;
using StoredFlags = StoredKeys<bool>;
using StoredStrings = StoredKeys<std::string>;

}  // namespace hf
