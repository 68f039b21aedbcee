#pragma once

#include "art/city/buildings/Buildings.h"
#include "art/city/ground/Ground.h"

namespace Art::City {

// Each covers the land of one block of its zone, and builds on it.
void BuildPlaza(Works& works, const Polygon& land, RandomStream& random);
void BuildTowers(Works& works, const Polygon& land, RandomStream& random);
void BuildSpire(Works& works, const Polygon& land, RandomStream& random);
void BuildShops(Works& works, const Polygon& land, RandomStream& random);
void BuildApartments(Works& works, const Polygon& land, RandomStream& random);
void BuildHouses(Works& works, const Polygon& land, RandomStream& random);
void BuildPark(Works& works, const Polygon& land, RandomStream& random);
void BuildHospital(Works& works, const Polygon& land, RandomStream& random);
void BuildPolice(Works& works, const Polygon& land, RandomStream& random);
void BuildGarage(Works& works, const Polygon& land, RandomStream& random);
void BuildStadium(Works& works, const Polygon& land, RandomStream& random);
void BuildWarehouses(Works& works, const Polygon& land, RandomStream& random);
void BuildDocks(Works& works, const Polygon& land, RandomStream& random);
void BuildBeach(Works& works, const Polygon& land, RandomStream& random);
void BuildHeadland(Works& works, const Polygon& land, RandomStream& random);
void BuildMarina(Works& works, const Polygon& land, RandomStream& random);
void BuildMeadow(Works& works, const Polygon& land, RandomStream& random);
void BuildBase(Works& works, const Polygon& land, RandomStream& random);

/// Balloons in the air, rocks in the sea, and the buoys along the boundary.
void BuildOffshore(Works& works);

}  // namespace Art::City
