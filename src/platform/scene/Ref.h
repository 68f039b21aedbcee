#pragma once

#include <concepts>
#include <cstddef>

#include "platform/core/Names.h"
#include "platform/scene/Handle.h"

namespace Platform {

Handle HandleOf(const SceneMember* member);
[[noreturn]] void RaiseMissing(std::string_view typeName, bool wasDestroyed);

/// A weak handle to an object, a component, or an interface that a component implements. It reads as none once its
/// target is destroyed, and using none raises an error. A header may hold a Ref to a class that it only declares.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer)
        : target(pointer), handle(HandleOf(dynamic_cast<const SceneMember*>(pointer))) {}

    template <std::same_as<T> U>
    Ref(U& reference) : Ref(&reference) {}

    template <class U>
    requires(!std::same_as<U, T> && std::is_polymorphic_v<U> && std::convertible_to<U*, T*>) Ref(U& reference)
        : Ref(&reference) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), handle(other.GetHandle()) {}

    /// The target, or null. The pointer stays good until the end of the frame.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }

    T* operator->() const {
        if (!handle.IsAlive()) [[unlikely]] {
            RaiseMissing(TypeName<T>(), target != nullptr);
        }
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return handle.IsAlive(); }

    /// The same target as another class or interface; none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return handle; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle.Member() == other.GetHandle().Member();
    }
    bool operator==(const T* pointer) const { return Get() == pointer; }

private:
    T* target = nullptr;
    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Platform
