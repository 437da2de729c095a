#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace hf {

// The engine's own lists of what runs each frame. The game does not use this header.
class Steps {
public:
    // Puts a component that has just become live on the lists of its hooks.
    static void Enlist(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDelayedCalls();
    static void RunRoutines();
    static void RunEndOfFrameRoutines();

    static void ClearDelayedCalls();
    static void ClearRoutines();

private:
    static void RunHook(std::vector<Ref<Component>>& list, bool Component::*listed, void (Component::*hook)());
};

}  // namespace hf
