#pragma once

#include <type_traits>
#include <utility>

namespace Platform {

template <class Signature>
class FunctionRef;

/// A parameter that takes any callable without copying or allocating. It must not outlive the call.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Function>
    requires std::is_invocable_r_v<Result, const Function&, Args...> FunctionRef(const Function& function)
        : callable(&function), invoke([](const void* stored, Args... args) -> Result {
              return (*static_cast<const Function*>(stored))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return invoke(callable, std::forward<Args>(args)...); }

private:
    const void* callable;
    Result (*invoke)(const void*, Args...);
};

}  // namespace Platform
