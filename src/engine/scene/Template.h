#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace hf {

struct TemplateData {
    std::string name;
    std::function<void(Object&)> build;
    std::vector<Ref<Object>> idle;  // The pool.
};

// Takes back what `Template::Spawn` lent.
class Pool {
public:
    // Deactivates the object and keeps it for reuse. An object that is not out of a pool is destroyed instead.
    static void Recycle(Object& object);
    static bool IsSpawned(const Object& object) { return object.lender != nullptr; }

private:
    template <class>
    friend class Template;
    static Object& Make(const std::shared_ptr<TemplateData>& data, Vec2 position, float rotation, Object* parent);
    static Object& Lend(const std::shared_ptr<TemplateData>& data, Vec2 position, float rotation, Object* parent);
};

// A recipe for an object whose root carries a `T`. Copies share one pool. `T` may be forward-declared.
// Both ways of making one take a world pose, keep the recipe's scale as the local scale, and run the creation and
// enable hooks before they return.
template <class T = Object>
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(Object&)> build)
        : data(std::make_shared<TemplateData>(TemplateData{std::move(name), std::move(build), {}})) {}
    // The same recipe, seen through another of its components.
    template <class U>
    explicit Template(const Template<U>& other) : data(other.data) {}

    explicit operator bool() const { return data != nullptr; }

    // A new object that belongs to no pool.
    T& Instantiate(Vec2 position = {}, float rotation = 0.f, Object* parent = nullptr) const {
        return Of(Pool::Make(data, position, rotation, parent));
    }
    // An object from the pool, which keeps the fields of its last use, or else a new one.
    T& Spawn(Vec2 position = {}, float rotation = 0.f, Object* parent = nullptr) const {
        return Of(Pool::Lend(data, position, rotation, parent));
    }

private:
    template <class>
    friend class Template;
    static T& Of(Object& object) {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            return object.Get<T>();
        }
    }

    std::shared_ptr<TemplateData> data;
};

}  // namespace hf
