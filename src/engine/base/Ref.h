#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace hf {

// Anything that a checked handle can refer to.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    bool IsDestroyed() const { return *stamp != birth; }
    // Names this entity in the log.
    virtual std::string Describe() const;

protected:
    void MarkDestroyed() { *stamp = birth + 1; }

private:
    template <class>
    friend class Ref;
    friend class Object;
    // A counter that outlives the entity: `birth` while it lives, one more once destroyed, and higher once freed.
    std::uint32_t* stamp;
    std::uint32_t birth;
};

// A class's name without its namespace.
std::string ClassName(const std::type_info& type);
[[noreturn]] void ThrowAbsent(const char* handle);

// A checked handle. It tests false from the moment its target is destroyed. The target stays usable until it is freed
// at the frame's end, so the call chain that destroyed it can finish; after that, or when empty, `->` throws. `T` may
// be forward-declared, and may be an interface that the target implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target(target) {
        if (!target) return;
        const Entity* entity;
        if constexpr (std::derived_from<U, Entity>) {
            entity = target;
        } else {
            entity = &dynamic_cast<const Entity&>(*target);
        }
        stamp = entity->stamp;
        birth = entity->birth;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.InMemory() ? other.target : nullptr), stamp(other.stamp), birth(other.birth) {}

    explicit operator bool() const { return stamp && *stamp == birth; }
    // The target, or null when it is absent.
    T* Get() const { return *this ? target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!InMemory()) ThrowAbsent(__PRETTY_FUNCTION__);
        return target;
    }

    // Handles are equal when they were made from the same target, even after its end.
    bool operator==(const Ref& other) const { return stamp == other.stamp && birth == other.birth; }

private:
    template <class>
    friend class Ref;
    bool InMemory() const { return stamp && *stamp - birth <= 1; }

    T* target = nullptr;
    const std::uint32_t* stamp = nullptr;
    std::uint32_t birth = 0;
};

}  // namespace hf
