#pragma once

#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/core/Math.h"

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    *out << fmt::format("{}", v);
}

}  // namespace glm

namespace Platform {

MATCHER_P2(IsNear, wanted, tolerance, fmt::format("is within {} of {}", tolerance, wanted)) {
    return Distance(arg, wanted) <= tolerance;
}

/// For a lambda: it raises an Error whose text holds `part`.
inline auto Raises(const std::string& part) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

}  // namespace Platform
