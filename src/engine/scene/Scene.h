#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Object.h"

namespace hf {

// The running scene, and the switch to another.
class Scene {
public:
    // `build` assembles the scene under its root; no hook runs until it has returned.
    static void Register(int index, std::string name, std::function<void(Object& root)> build);

    // Switches at the end of this frame.
    static void Load(int index);
    static void Load(std::string_view name);
    // Names the next scene, but holds the switch back until `AllowActivation`.
    static void Prepare(int index);
    static void AllowActivation();

    // -1 and "" before the first load.
    static int Index();
    static const std::string& Name();
    static Object& Root();
    // Lets an object survive scene switches.
    static void Keep(Object& object);
    // The parent of the kept objects.
    static Object& KeptRoot();

    // Every `T` of the scene and the kept objects, active or not. It walks the whole tree.
    template <class T>
    static std::vector<T*> FindAll() {
        auto all = KeptRoot().FindAllInChildren<T>();
        for (T* found : Root().FindAllInChildren<T>()) all.push_back(found);
        return all;
    }
    // How many objects exist, pooled ones included.
    static int ObjectCount();

    // Emitted after a scene's creation and enable steps.
    static inline Signal<> loaded;

private:
    friend class Engine;
    friend class Object;

    static void Bury(Object& destroyed);
    static void FreeDestroyed();
    static void SwitchIfDue();
    static void Clear();
    static Object& NewRoot(std::string name);
    static void Unload(Ref<Object>& root);

    static inline int objectCount = 0;
};

}  // namespace hf
