#pragma once

#include "art/city/pictures/Materials.h"
#include "art/city/works/Works.h"

namespace Art::City {

/// m from a junction's mouth along each street that meets it: where the zebra crossing lies.
inline constexpr float CrossingStart = 1.6f, CrossingLength = 3;

/// A block's half of the roads round it, its kerbs and its sidewalks.
void BuildRoadside(Works& works, const Block& block);

/// Lane lines, crossings, arrows and planted medians.
void MarkStreets(Works& works, const StreetPlan& plan);

/// Traffic lights at the busy junctions: a pole at each approach with a head over its lanes, and the boxes at its stop
/// line that the lights switch. Before the sidewalks are furnished, which keeps their corners clear.
void PutUpTrafficLights(Works& works, const Island& island);

/// m from a junction's mouth along each street to the far edge of the line where its traffic stops.
inline constexpr float StopLine = CrossingStart + CrossingLength + 1.2f;

/// Lamps, trees and furniture along a block's kerbs, wherever the ground was not claimed, and clear of the crossings.
void FurnishSidewalks(Works& works, const Block& block, const StreetPlan& plan);

/// Beaches, rocks and quay walls from the edge of the land down to the seabed, and the sea round them.
void BuildCoast(Works& works, const Island& island);

/// A ramp from the edge of a quay down into the water, which lies to the right of the edge.
void BuildSlipway(Works& works, const Edge& quay);

/// Paint on level ground.
inline Mesh Painted(const Polygon& area, Color color, float height = GroundLevel) {
    return Floor(area, height + DecalLift, {color});
}
inline Mesh PaintedLine(const Edge& line, float width, Color color, float height = GroundLevel) {
    return Painted(Beside(line, -width / 2, width / 2), color, height);
}

}  // namespace Art::City
