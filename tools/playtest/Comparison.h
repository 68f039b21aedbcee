#pragma once

#include "playtest/Script.h"

namespace Playtest {

bool IsOperator(std::string_view text);

/// Whether `found OP wanted` is true. Numbers, also inside lists, are equal when they are within the tolerance, or are
/// the same 32-bit float. Raises an error when the two cannot be put in order.
bool Holds(const Data& found, std::string_view operation, const Word& wanted, double tolerance = 0);

/// A text as it stands, and anything else as JSON.
std::string Show(const Data& value);

}  // namespace Playtest
