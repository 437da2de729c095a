/*
 * Turns typed keys into calls on the store, building the key's full name anew for each call. The
 * type selects the store's integer, float or text functions at compile time, and a flag travels as
 * an integer.
 */
#include "core/state/StoredKey.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Store.h"

namespace hf {

template <class T>
std::string StoredKey<T>::Name() const {
    // Stem "Q" with index 12 gives "Q12". Index 0 is a real one and gives "Q0"; only -1 leaves the
    // stem bare.
    return index == -1 ? std::string(stem) : std::string(stem) + std::to_string(index);
}

template <class T>
T StoredKey<T>::Get() const {
    if constexpr (std::is_same_v<T, int>) {
        return Store::GetInt(Name(), fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Store::GetInt(Name(), fallback ? 1 : 0) == 1;
    } else if constexpr (std::is_same_v<T, float>) {
        return Store::GetFloat(Name(), fallback);
    } else {
        return Store::GetString(Name(), std::string(fallback));
    }
}

template <class T>
void StoredKey<T>::Set(const T& value) const {
    // A bool is integral too, so flags take this branch and become 1 or 0.
    if constexpr (std::is_integral_v<T>) {
        Store::SetInt(Name(), int(value));
    } else if constexpr (std::is_same_v<T, float>) {
        Store::SetFloat(Name(), value);
    } else {
        Store::SetString(Name(), value);
    }
}

template <class T>
bool StoredKey<T>::Exists() const {
    return Store::Has(Name());
}

template <class T>
void StoredKey<T>::Delete() const {
    Store::Delete(Name());
}

template <class T>
T StoredKey<T>::Add(T amount) const requires(std::is_same_v<T, int> || std::is_same_v<T, float>) {
    if constexpr (std::is_same_v<T, int>) {
        // A full purse stays full, rather than wrapping round into a debt.
        using Limits = std::numeric_limits<int>;
        // The sum is formed in 64 bits, where it cannot overflow: 2147483647 plus 1 is cut back to
        // 2147483647.
        Set(int(std::clamp<std::int64_t>(std::int64_t(Get()) + amount, Limits::min(), Limits::max())));
    } else {
        Set(Get() + amount);
    }
    return Get();
}

// The member templates are defined in this file, so a key of a further type needs its own line
// here to link.
template class StoredKey<int>;
template class StoredKey<bool>;
template class StoredKey<float>;
template class StoredKey<std::string>;

}  // namespace hf
