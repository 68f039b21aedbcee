#pragma once

#include "art/city/buildings/Masonry.h"
#include "art/city/plan/Lots.h"

namespace Art::City {

/// A building that shares its side walls with its neighbours.
struct Terraced {
    Lot Plot;
    int Storeys;  ///< over the ground floor
    const Facade* Look;
    bool HasShops;
};

/// `row` is all the buildings of the block, which hide parts of each other; `land` is the block's.
void BuildTerraced(Works& works, const Terraced& building, std::span<const Terraced> row, const Polygon& land,
                   RandomStream& random);

struct Tower {
    enum Form { Stepped, Crystal, Cascade, Drum, Crossed, Wedge };

    Vec2 Spot;  ///< roughly
    Form Style;
    const Facade& Look;
    float Height;  ///< m, without its crown
};

/// A podium on the whole plot, and the tower on it.
void BuildTower(Works& works, const Tower& tower, const Polygon& plot, const Polygon& land, RandomStream& random);

/// A detached house, with its garden and fence.
void BuildHouse(Works& works, const Lot& lot, const Polygon& land, RandomStream& random);

void BuildWarehouse(Works& works, const Polygon& outline, Color walls, RandomStream& random);

/// A canopy over stairs, open toward `heading`, and the site of that name in front of it.
void BuildMetroEntrance(Works& works, const char* site, Vec2 center, float heading);

}  // namespace Art::City
