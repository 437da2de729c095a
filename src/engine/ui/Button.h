#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/ui/Touchable.h"

namespace hf {

// What a button does, under the name by which tools find it: "Class.Operation" or "Class.Operation:argument".
struct Handler {
    std::string name;
    Callback<> action;

    // Use `OP`.
    template <class Target, class Call, class... Args>
    static Handler Of(Target& target, const char* operation, Call call, Args... args) {
        std::string name = ClassName(typeid(target)) + "." + operation;
        ((name += ":" + ArgumentText(args)), ...);
        return {std::move(name), {&target, [&target, call, args...] { call(target, args...); }}};
    }

private:
    template <class T>
    static std::string ArgumentText(const T& value) {
        if constexpr (std::convertible_to<T, std::string>) {
            return value;
        } else {
            return std::to_string(int(value));
        }
    }
};

// The handler that calls an operation of a component: `OP(shop, Close)`, `OP(shop, Buy, 3)`.
#define OP(target, operation, ...)                                             \
    ::hf::Handler::Of(target, #operation, [](auto& opTarget, auto... opArgs) { \
        opTarget.operation(opArgs...);                                         \
    } __VA_OPT__(, ) __VA_ARGS__)

// Runs its handlers, in order, when it is tapped.
class Button : public Touchable {
public:
    std::vector<Handler> handlers;
    // False: it is dimmed, and does not respond.
    bool interactable = true;
    // What shrinks while the finger is down; nothing, if empty. Its scale is the button's to set.
    Ref<Object> face;

    Button& Bind(Handler handler);
    // Runs the handlers as a tap would.
    void Click();
    // The viewport pixel at which a finger reaches this button now, if there is one.
    std::optional<Vec2> ReachablePixel() const;

    void OnPress(Vec2 point) override;
    void OnRelease(bool isTap) override;
    void OnDisable() override;
};

}  // namespace hf
