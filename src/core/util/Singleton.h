#pragma once

#include "engine/scene/Scene.h"

namespace hf {

// Makes `component` the single instance held in `current`. If another one is alive, it destroys the newcomer's object
// instead, and returns false.
template <class T>
bool RegisterSingle(Ref<T>& current, T& component) {
    if (current && current.Get() != &component) {
        component.object.Destroy();
        return false;
    }
    current = component;
    return true;
}

// The same for a component that survives scene loads.
template <class T>
bool RegisterKept(Ref<T>& current, T& component) {
    if (!RegisterSingle(current, component)) return false;
    Scene::Keep(component.object);
    return true;
}

// The base of a component `T` of which only the first instance stays.
template <class T>
class Singleton : public Component {
public:
    bool IsDontDestroyOnLoad = false;

    // Tests false while there is none.
    static Ref<T> Instance() { return instance; }

    // A subclass that overrides this calls it first.
    void OnCreate() override {
        (IsDontDestroyOnLoad ? RegisterKept<T> : RegisterSingle<T>)(instance, static_cast<T&>(*this));
    }

private:
    static inline Ref<T> instance;
};

}  // namespace hf
