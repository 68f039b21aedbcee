#pragma once

#include "art/city/plan/StreetPlan.h"

namespace Art::City {

inline constexpr float WaterLevel = -1.4f;
inline constexpr float SeabedLevel = -7;
inline constexpr float WorldReach = 490;  ///< m from the origin to the boundary, just inside the 1 km sector grid

enum class Shore { Beach, Rocks, Quay };

struct CoastPoint {
    Vec2 Position;
    Shore Kind;  ///< from here to the next point
};

/// What a block is used for.
enum class Zone {
    Plaza,
    Towers,
    Spire,
    Shops,
    Apartments,
    Houses,
    Park,
    Hospital,
    Police,
    Garage,
    Stadium,
    Warehouses,
    Docks,
    Beach,
    Headland,
    Marina,
    Meadow,
    Base,
};

struct ZoneMark {
    Zone Use;
    std::vector<Vec2> Points;  ///< one inside each block of that use
};

/// The island as it is drawn up by hand.
struct Layout {
    std::vector<Route> Routes;      ///< first the ring road, anticlockwise
    std::vector<CoastPoint> Coast;  ///< the edge of the level land, anticlockwise
    std::vector<Edge> Borders;      ///< from a node of the ring road to a coast point: they part the land outside it
    std::vector<ZoneMark> Zones;
};

Layout IslandLayout();

/// Where the islands of the city four times the area lie, each as the island is laid out: the first is the city itself,
/// and the others lie to its east and north. Only for measuring what a larger city costs.
inline constexpr std::array<Vec2, 4> LargeCityIslands{{{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}}};

}  // namespace Art::City
