/*
 * Fills town blocks with shops, apartments or houses by cutting the land into lots round a yard.
 * Shops and apartments share one routine and differ only in lot sizes, storeys and the chance of a
 * shop; houses stand on lawn and have their own. Ground is laid before anything is built on it,
 * and the yard is planted last.
 */
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

constexpr float SmallestGardenYard = 300;  ///< m²

struct Terrace {
    LotSizes Lots;
    int LeastStoreys, MostStoreys;
    float ShopChance;
};

void FurnishAlley(Works& works, const Edge& alley, float width) {
    const float heading = Heading(alley.Outward());
    works.Place(Prop::Dumpster, alley.Point(6, 0.7f - width / 2), heading);
    works.Place(Prop::Crate, alley.Point(10.5f, width / 2 - 0.7f), heading);
    works.Place(Prop::Barrel, alley.Point(8, 0.5f - width / 2));
    // The claim begins a sidewalk's width before the alley, so its mouth is kept free too.
    works.KeepClear(Beside({alley.Point(-SidewalkWidth), alley.To}, -width / 2, width / 2));
}

void BuildTerraces(Works& works, const Polygon& land, const Terrace& terrace, RandomStream& random) {
    const Subdivision plots = LotsAround(land, terrace.Lots, random);
    std::vector<Polygon> gardens;
    // Scaling both ways by 0.78 leaves about 61% of the area, so the smallest garden is some 183
    // m². The rest of the yard stays paved.
    if (Area(plots.Yard) > SmallestGardenYard) gardens.push_back(Scaled(plots.Yard, 0.78f));
    // The gardens are left out of the paving here and filled with lawn further down.
    works.Lay(Floor(land, GroundLevel, Finishes::Paving, gardens));
    std::vector<Terraced> row;
    int look = random.Range(0, 8);
    for (const Lot& lot : plots.Lots) {
        // Steps of 1 to 3 change the facade only while Facades::Street has at least four entries.
        look += random.Range(1, 4);  // never the same as next door
        row.push_back({lot, random.Range(terrace.LeastStoreys, terrace.MostStoreys + 1),
                       &Facades::Street[look % std::size(Facades::Street)], random.Chance(terrace.ShopChance)});
    }
    // A second loop, because each building is given the whole row, which must be complete by then.
    for (const Terraced& building : row) BuildTerraced(works, building, row, land, random);
    for (const Edge& alley : plots.Alleys) FurnishAlley(works, alley, terrace.Lots.Alley);
    for (const Polygon& garden : gardens) {
        works.Lay(Floor(garden, GroundLevel, Finishes::Lawn));
        Scatter(works, Inset(garden, -1.5f), ParkTrees, 10, random);
    }
}

}  // namespace

void BuildShops(Works& works, const Polygon& land, RandomStream& random) {
    // They grow toward downtown.
    const int extra = Centroid(land).y > -105 ? 2 : Centroid(land).y > -175 ? 1 : 0;
    // A block centred at y = -140 has one extra, so its storeys range from 2 to 4; beyond -105
    // they range from 3 to 5.
    BuildTerraces(works, land, {{.Depth = 14, .Width = 14, .Alley = 4.5f}, 1 + extra, 3 + extra, 0.9f}, random);

    // Across Market Street, from the blocks on its north side.
    const Edge south = std::ranges::min(Edges(land), {}, [](const Edge& edge) { return edge.Middle().y; });
    // Only the middle band of blocks hangs bunting. The terraces are already built by now.
    if (extra != 1) return;
    for (const float along : Spread(south.Length(), 19))
        HangBunting(works, At(south.Point(along - 3), AboveStoreys(1) - 0.4f),
                    At(south.Point(along + 3, 18), AboveStoreys(1) - 0.4f));
}

void BuildApartments(Works& works, const Polygon& land, RandomStream& random) {
    BuildTerraces(works, land, {{.Depth = 15, .Width = 20, .Alley = 5}, 4, 8, 0.2f}, random);
}

void BuildHouses(Works& works, const Polygon& land, RandomStream& random) {
    works.Lay(Floor(land, GroundLevel, Finishes::Lawn));
    const Subdivision plots = LotsAround(land, {.Depth = 22, .Width = 20}, random);
    for (const Lot& lot : plots.Lots) BuildHouse(works, lot, land, random);
    // A yard of 100 m² or less stays plain lawn.
    if (Area(plots.Yard) > 100) Scatter(works, plots.Yard, ParkTrees, 12, random);
}

}  // namespace Art::City
