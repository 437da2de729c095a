#pragma once

#include "core/state/StoredKey.h"

namespace hf {

// How a player is treated by the cool-downs of the videos.
enum class UserClass { New, Free, Paid };

// These count by being there.
inline constexpr StoredInt kFreeUser{"FreeUser"}, kPaidUser{"PaidUser"};

inline UserClass CurrentUserClass() {
    if (kFreeUser.Exists()) return UserClass::Free;
    return kPaidUser.Exists() ? UserClass::Paid : UserClass::New;
}

}  // namespace hf
