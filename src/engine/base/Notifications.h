#pragma once

#include <string_view>

#include "engine/base/Signal.h"

namespace hf::Notifications {

// The signal of a named, game-wide notification: `Named("ChangeLanguage").Connect(this, ...)`, or `.Emit()`.
Signal<>& Named(std::string_view name);

}  // namespace hf::Notifications
