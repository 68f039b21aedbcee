#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

/// Misuse or broken content. Thrown in a callback, it ends that callback and is logged.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Platform
