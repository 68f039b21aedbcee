#pragma once

#include "art/city/plan/Polygon.h"
#include "platform/core/Random.h"

namespace Art::City {

/// A convex plot for one building.
struct Lot {
    Polygon Outline;
    Edge Front;  ///< along its street
};

struct LotSizes {
    float Depth;
    float Width;      ///< on average
    float Alley = 0;  ///< m left open in the middle of each long side
};

struct Subdivision {
    std::vector<Lot> Lots;
    std::vector<Edge> Alleys;  ///< down their middles, from the street to the yard
    Polygon Yard;              ///< what is left in the middle; may be empty
};

/// Rows of lots along all sides of a convex piece of land, the longest sides first.
Subdivision LotsAround(const Polygon& land, const LotSizes& sizes, RandomStream& random);

/// Halves a convex piece of land, leaving `gap` metres between the halves, until no part is longer than `longest`.
std::vector<Polygon> Parcels(const Polygon& land, float longest, float gap, RandomStream& random);

/// Whether an edge lies on the outline of the land, and so faces a street.
bool FacesStreet(const Edge& edge, const Polygon& land);

}  // namespace Art::City
