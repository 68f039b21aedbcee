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

/// Where people walk on a sidewalk of 4.5 m. Its lamps, trees, bins and benches reach 1.15 m in from the kerb, and
/// people keep 0.3 m from a façade, so the walking strip lies between 1.45 m and 4.2 m from the kerb; the graph runs
/// down its middle. With the traffic manager's lanes of 0.6 m (a person's width, 2 × 0.3 m), two lanes each way
/// beyond a gap of 0.2 m put lane centres 0.5 m and 1.1 m either side of the line: people meeting head-on pass 1 m
/// apart, with 0.4 m between their shoulders, and the outer lanes run 1.6 m from the kerb and 0.7 m from the façade.
inline constexpr float SidewalkLineFromKerb = 2.7f;  ///< m
inline constexpr float SidewalkSpacer = 0.2f;        ///< m from the line to the inner edge of the first lane
inline constexpr int SidewalkLanes = 2;

/// A zebra crossing is 3 m wide and has one lane each way, whose centres lie 0.75 m either side of its middle line, so
/// that both directions walk on the stripes.
inline constexpr float CrossingSpacer = 0.45f;  ///< m, with lanes of 0.6 m
inline constexpr int CrossingLanes = 1;

/// The centre lines of the streets, right-hand, with a point where each street leaves a junction, so that a street
/// keeps its own lanes up to the junction.
RoadGraph LaneGraph(const StreetPlan& plan);

/// The middle of the sidewalks' walking strips along both sides of every street, round every corner of a block, and
/// across the roads at the zebra crossings only, down their middle lines from kerb to kerb.
RoadGraph SidewalkGraph(const Island& island);

}  // namespace Art::City
