#pragma once

#include "art/city/plan/Island.h"

namespace Art::City {

/// A point of a graph that people or cars move along, and its links, both ways.
struct GraphPoint {
    Vec3 Position;
    int Lanes = 1;                             ///< in each direction
    std::vector<std::pair<int, float>> Links;  ///< another point's index, and the half-width of the median toward it
};

using RoadGraph = std::vector<GraphPoint>;

/// m from a sidewalk's middle line to its walkers' first lane. With two lanes of 0.3 m each way, walkers keep clear
/// of the lamps, bins and benches along the kerb.
inline constexpr float SidewalkSpacer = 0.3f;
inline constexpr int SidewalkLanes = 2;

/// The centre lines of the streets, right-hand, with a point where each street leaves a junction, so that a street
/// keeps its own lanes up to the junction.
RoadGraph LaneGraph(const StreetPlan& plan);

/// The middle of the sidewalks along both sides of every street, round every corner of a block, and across the roads
/// at the zebra crossings only.
RoadGraph SidewalkGraph(const Island& island);

}  // namespace Art::City
