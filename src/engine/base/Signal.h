#pragma once

#include <functional>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"

namespace hf {

// A function that is dropped with its owner, so that it may safely capture the owner's `this`.
template <class... Args>
struct Callback {
    Ref<Entity> owner;
    std::function<void(Args...)> function;

    void operator()(Args... args) const {
        if (owner && function) Errors::Guard(owner.Get(), [&] { function(args...); });
    }
};

// An event with any number of listeners, called in the order they were connected.
template <class... Args>
class Signal {
public:
    void Connect(Ref<Entity> owner, std::function<void(Args...)> function) {
        std::erase_if(listeners, [](const auto& listener) { return !listener.owner; });
        listeners.push_back({owner, std::move(function)});
    }
    void Disconnect(Ref<Entity> owner) {
        std::erase_if(listeners, [&](const auto& listener) { return listener.owner == owner; });
    }
    void Clear() { listeners.clear(); }

    void Emit(Args... args) const {
        // A listener may connect or disconnect others.
        for (const auto& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};

}  // namespace hf
