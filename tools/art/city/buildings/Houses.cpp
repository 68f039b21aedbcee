/*
 * Builds a detached house with its garden. The main block is set back from the street; behind it
 * comes a pool or a lower wing if one fits, then the chimney, porch, path, fence and flower beds.
 * A lot that is too small gets trees alone. Buildings, pool and path reserve their ground in the
 * shared Works, and PlantTrees asks it for clear spots, so the trees have to come last.
 */
#include "art/city/buildings/Buildings.h"
#include "art/city/ground/Sea.h"

namespace Art::City {

namespace {

constexpr float FrontGarden = 5.5f, HouseDepth = 7.4f, GateWidth = 2.2f, FenceHeight = 0.95f;  // m
// Eaves are counted from here, while the walls go down to GroundLevel, so a house stands 0.1 m
// taller than its storeys.
constexpr float Plinth = GroundLevel + 0.1f;
constexpr std::array RoofColors{Finishes::RoofTiles.Tint, Color::Hex(0x6f83a6), Color::Hex(0xc95f52),
                                Color::Hex(0x62ab9f), Color::Hex(0xe89560)};
constexpr std::array GardenTrees{Prop::ShadeTree, Prop::LimeTree, Prop::BlossomTree, Prop::AmberTree, Prop::Poplar};

void AddPorch(Works& works, const Edge& door, Color color, Color tiles) {
    constexpr float Eaves = 2.75f;
    const Polygon plan = Beside(door, 0, 1.7f);
    const float middle = door.Length() / 2;
    // Each layer stands a little further out than the one behind it: the surround 0.04 m from the
    // wall, the leaf 0.08 m, its window and knob 0.02 m beyond the leaf. In one plane they would
    // flicker.
    const Edge leaf = PartOf(door, middle, 1.1f, 0.08f);
    Mesh porch = Panel(PartOf(door, middle, 2.6f, 0.04f), GroundLevel, Eaves, Chalk) +
                 Panel(leaf, GroundLevel, 2.35f, color) + Panel(PartOf(leaf, 0.55f, 0.7f, 0.02f), 1.45f, 2.15f, Sky) +
                 Panel(PartOf(leaf, 0.95f, 0.09f, 0.02f), 1.1f, 1.19f, Gold);
    // The first edge of a plan from Beside is the outer one, so the posts stand at the two corners
    // away from the house.
    for (const Vec2& corner : {plan[0], plan[1]})
        porch += Beam(At(corner, GroundLevel), At(corner, Eaves), 0.16f, Chalk);
    works.Draw(porch, Level::Detail);
    // A negative inset widens the plan: the roof hangs 0.25 m over it. The floor turned inside out
    // faces down, as the porch's ceiling.
    const Polygon roof = Inset(plan, -0.25f);
    works.Build(Patterned(Pyramid(roof, Eaves, Eaves + 0.9f, tiles), Finishes::RoofTiles) +
                    Floor(roof, Eaves, {Chalk}).InsideOut(),
                Level::Trim);
}

void AddWing(Works& works, const Polygon& plan, int storeys, const Facade& facade, const Pitch& pitch) {
    const float eaves = Plinth + storeys * StoreyHeight;
    works.Draw(Walls(plan, GroundLevel, plan, eaves, facade), Level::Shell);
    // Filled 0.2 m past the eaves, the height at which AddPitchedRoof starts the roof that it adds
    // to Structures, so that the two meet.
    works.Fill(plan, GroundLevel, eaves + 0.2f);
    AddPitchedRoof(works, plan, eaves, pitch);
    works.Darken(plan);
    works.KeepClear(plan);
}

/// Ankle deep, inside a rim.
void AddPool(Works& works, const Polygon& plan) {
    constexpr float Rim = GroundLevel + 0.15f;
    // The rim climbs from 0.1 m outside the plan and runs 0.7 m inward; the water fills what is
    // left, level with the rim.
    works.Lay(Sweep(plan, {{0.1f, GroundLevel}, {0, Rim, Cream}, {-0.7f, Rim, Chalk}}) +
              Floor(Inset(plan, 0.7f), Rim, {Shallows, WaterMaterial}));
    works.KeepClear(plan);
}

void PlantHedge(Works& works, const Polygon& plan) {
    // Where two meet at a corner, their tops must not flicker.
    const float top = GroundLevel + 0.85f + 0.1f * Noise(plan[0]);
    works.Draw(Patterned(Prism(plan, GroundLevel, top, Finishes::Hedge.Tint), Finishes::Hedge), Level::Trim);
    works.Fill(plan, GroundLevel, top);
}

void Enclose(Works& works, const Lot& lot, const Polygon& land, bool hedged) {
    const auto enclose = [&](const Edge& edge) {
        // Both kinds stay inside the lot: the hedge takes the strip from 0.15 to 1 m behind the
        // edge, the fence stands 0.2 m behind it.
        if (hedged) return PlantHedge(works, Beside(edge, -1, -0.15f));
        AddFence(works, PartOf(edge, edge.Length() / 2, edge.Length(), -0.2f), GroundLevel, FenceHeight,
                 {Chalk, PicketMaterial});
    };
    const Edge& front = lot.Front;
    // Two pieces with the gate's gap between them: a front of 12 m leaves 4.9 m on either side.
    enclose({front.From, front.Point((front.Length() - GateWidth) / 2)});
    enclose({front.Point((front.Length() + GateWidth) / 2), front.To});
    // The front is known by its first corner and skipped, being done already. The side that starts
    // at its far end is enclosed whatever it faces, the others only along a street.
    for (const Edge& edge : Edges(lot.Outline)) {
        // Of the two sides that it shares, each garden fences one.
        if (edge.From != front.From && (FacesStreet(edge, land) || edge.From == front.To)) enclose(edge);
    }
}

void PlantTrees(Works& works, const Lot& lot, RandomStream& random) {
    int trees = 0;
    // Twelve tries at most, so a crowded lot ends up with one tree or none instead of searching
    // on.
    for (int attempt = 0; attempt < 12 && trees < 2; ++attempt) {
        const Vec2 spot = Centroid(lot.Outline) + random.InsideUnitCircle() * 15.f;
        if (Depth(lot.Outline, spot) < 1.8f || !works.IsClear(spot, 2.4f)) continue;
        const Prop tree = random.Pick(GardenTrees);
        // Turning by the attempt gives the two trees different headings without another random
        // number.
        works.Place(tree, spot, attempt * 75, random.Range(0.9f, 1.3f));
        works.KeepClear(Circle(spot, 3, 6));
        ++trees;
    }
}

}  // namespace

void BuildHouse(Works& works, const Lot& lot, const Polygon& land, RandomStream& random) {
    const Edge& front = lot.Front;
    const Edge face = PartOf(front, front.Length() / 2, 3 * BayWidth, -FrontGarden);
    const auto fits = [&](const Polygon& plan) {
        return std::ranges::all_of(plan, [&](Vec2 corner) { return Depth(lot.Outline, corner) > 1.2f; });
    };
    const Polygon plan = Beside(face, -HouseDepth, 0);
    // Tested before anything is drawn or reserved, so a lot that fails is still empty for its
    // trees.
    if (front.Length() < 10 || !fits(plan)) return PlantTrees(works, lot, random);

    // The house and its garden share one stream: a draw added or left out here changes all that is
    // chosen after it.
    const Facade& facade = random.Pick(Facades::Cottages);
    // Initializers in braces are evaluated from left to right, so these draws keep their order;
    // function arguments would not promise that.
    const Pitch pitch{2.4f, random.Chance(0.4f), random.Pick(RoofColors), facade.Wall};
    const int storeys = random.Chance(0.65f) ? 2 : 1;
    AddWing(works, plan, storeys, facade, pitch);
    // Reaches from 3 m behind the front wall to 4.5 m past the back one, so it runs 4.4 m into the
    // main block and leaves no seam.
    const Polygon wing = Beside(PartOf(face, random.Chance(0.5f) ? 1.6f : 8, 5.8f), -HouseDepth - 4.5f, -3);
    const Polygon patio = Beside(PartOf(face, face.Length() / 2, 8), -HouseDepth - 6.5f, -HouseDepth - 1.5f);
    // A lot with room for both gets the pool in 4 cases of 10, else the wing. No number is drawn
    // if the pool does not fit.
    if (fits(patio) && random.Chance(0.4f)) {
        AddPool(works, patio);
    } else if (fits(wing)) {
        AddWing(works, wing, 1, facade, {1.7f, pitch.Hipped, pitch.Tiles, pitch.Gable});
    }

    // The same sum as in AddWing, and it has to stay so. The main ridge lies 2.5 m over the eaves,
    // so the chimney ends 0.8 m above it.
    const float eaves = Plinth + storeys * StoreyHeight;
    works.Raise(Beside(PartOf(face, 2.8f, 0.9f), -5.2f, -4.4f), eaves + 1, eaves + 3.3f, Brick, Level::Trim);
    AddPorch(works, PartOf(face, face.Length() / 2, 2.8f), facade.Accent, pitch.Tiles);
    const Polygon path = Beside(PartOf(front, front.Length() / 2, 1.6f), -FrontGarden, 0);
    works.Draw(Floor(path, GroundLevel + DecalLift / 2, Finishes::Paving), Level::Marking);
    works.KeepClear(path);
    Enclose(works, lot, land, random.Chance(0.35f));
    // Each bed covers 1.6 to 4.8 m from the middle of the wall, which leaves the porch free: that
    // ends at 1.4 m.
    for (const float side : {-1.f, 1.f}) {
        const Edge bed = PartOf(face, face.Length() / 2 + side * 3.2f, 3.2f);
        works.Draw(Floor(Beside(bed, 0, 1.8f), GroundLevel + DecalLift / 2, Finishes::Flowers), Level::Marking);
        works.Place(random.Chance(0.5f) ? Prop::Bush : Prop::FlowerBush, bed.Point(1.6f + side, 0.9f), side * 50);
    }
    PlantTrees(works, lot, random);
}

}  // namespace Art::City
