/*
 * Keeps one signal per name, made at first use; its address never changes.
 */
#include "engine/base/Notifications.h"

#include <map>

namespace hf::Notifications {

Signal<>& Named(std::string_view name) {
    static std::map<std::string, Signal<>> signals;
    return signals[std::string(name)];
}

}  // namespace hf::Notifications
