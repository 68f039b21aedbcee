#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "platform/scene/SceneMember.h"

namespace Platform {

/// Something to call later: `{this, &Door::Open}`, `{this, [this] { … }}` or a bare lambda. When the target is an
/// object or a component, the callback ends with it. A method may take all of the arguments or none; it costs no
/// allocation, and compares equal to the same method on the same target.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Target* target, Method member)
        : object(target), owner(OwnerOf(target)) {
        static_assert(sizeof member == sizeof method);
        std::memcpy(&method, &member, sizeof member);
        callMethod = [](const Callback& self, [[maybe_unused]] Args... args) {
            Method stored;
            std::memcpy(&stored, &self.method, sizeof stored);
            if constexpr (std::is_invocable_v<Method, Target*, Args...>) {
                (static_cast<Target*>(self.object)->*stored)(args...);
            } else {
                (static_cast<Target*>(self.object)->*stored)();
            }
        };
    }

    template <class Target, std::invocable<Args...> Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(Target* target, Function body)
        : object(target), owner(OwnerOf(target)), function(std::move(body)) {}

    template <class Target, class Function>
    Callback(const Ref<Target>& target, Function body) : Callback(&*target, std::move(body)) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function body)
        : function(std::move(body)) {}

    /// False when it is empty, or its target is destroyed.
    explicit operator bool() const { return (callMethod || function) && (owner == Handle() || owner.IsAlive()); }

    /// Does nothing when it is empty, or its target is destroyed.
    void operator()(Args... args) const {
        if (!*this) return;
        callMethod ? callMethod(*this, args...) : function(args...);
    }

    SceneMember* Owner() const { return owner.Member(); }

    template <class Target>
    bool Targets(const Target* target) const {
        return owner == Handle() ? object == target : owner == OwnerOf(target);
    }

    /// Lambdas are never equal.
    bool operator==(const Callback& other) const {
        return callMethod && method == other.method && owner == other.owner && object == other.object;
    }

private:
    template <class Target>
    static Handle OwnerOf(const Target* target) {
        if constexpr (std::is_polymorphic_v<Target>) return HandleOf(dynamic_cast<const SceneMember*>(target));
        return {};
    }

    void* object = nullptr;
    Handle owner;
    std::array<void*, 2> method{};
    void (*callMethod)(const Callback&, Args...) = nullptr;
    std::function<void(Args...)> function;
};

}  // namespace Platform
