#pragma once

#include <cstdint>

namespace Playtest {

/// How often `new` has been used, by any thread. Always 0 under AddressSanitizer, which has a `new` of its own.
std::int64_t AllocationCount();

}  // namespace Playtest
