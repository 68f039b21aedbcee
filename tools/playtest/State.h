#pragma once

#include <cstdint>

#include "platform/core/Data.h"

// The whole scene at once.
namespace Playtest {

/// Every object at the top of the tree, with its described values and its children.
Platform::Data DescribeScene();

/// Of every transform and described value.
std::uint64_t HashScene();

/// Raises an error that names the first object whose transform holds a NaN or an infinity.
void RequireFiniteTransforms();

}  // namespace Playtest
