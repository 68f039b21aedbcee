#pragma once

#include <utility>

namespace Platform {

/// Owns one object on the GPU. It reads as empty once the context that made it has gone, so its holder may live
/// longer than any context.
class GpuName {
public:
    using Deleter = void (*)(unsigned);

    GpuName() = default;
    GpuName(unsigned name, Deleter deleter) : name(name), context(currentContext), deleter(deleter) {}
    GpuName(GpuName&& other) noexcept { *this = std::move(other); }
    GpuName& operator=(GpuName&& other) noexcept {
        std::swap(name, other.name);
        std::swap(context, other.context);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~GpuName() {
        if (*this) deleter(name);
    }

    explicit operator bool() const { return context == currentContext; }
    unsigned operator*() const { return name; }

    /// The context is about to end, and takes every object with it.
    static void ForgetAll() { ++currentContext; }

private:
    static inline int currentContext = 1;

    unsigned name = 0;
    int context = 0;
    Deleter deleter = nullptr;
};

}  // namespace Platform
