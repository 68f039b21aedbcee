#pragma once

#include "art/city/works/Works.h"
#include "platform/core/Random.h"

namespace Art::City {

inline constexpr Vec3 ContainerSize(2.6f, 2.6f, 12);

/// Containers on top of each other, lying north to south.
void StackContainers(Works& works, Vec3 foot, int count, RandomStream& random);

/// Lies north to south, with its bow to the north.
void MoorFreighter(Works& works, Vec2 center, RandomStream& random);

void MoorYacht(Works& works, Vec2 center, float heading, Color stripe);

}  // namespace Art::City
