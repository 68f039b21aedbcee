#pragma once

#include "art/city/works/Works.h"

namespace Art::City {

inline constexpr Color Shallows = Color::Hex(0x62d6cf);

/// The water's surface out to the horizon, the surf along the waterline, and the seabed.
void BuildSea(Works& works, const Polygon& waterline);

}  // namespace Art::City
