/*
 * Builds warehouses and metro entrances, two stand-alone structures that share no state but the
 * Works they add to.
 */
#include "art/city/buildings/Buildings.h"

namespace Art::City {

void BuildWarehouse(Works& works, const Polygon& outline, Color walls, RandomStream& random) {
    const float eaves = FirstFloor + random.Range(3.f, 5.5f);
    AddGroundFloor(works, outline, Fronts::Sheds, random);
    works.Draw(Patterned(Sweep(outline, {{0, FirstFloor}, {0, eaves, walls, 0.88f}}), Finishes::Ribbed), Level::Shell);
    works.Fill(outline, FirstFloor, eaves + 0.2f);
    works.Draw(Ledge(outline, FirstFloor, Slate), Level::Detail);

    // One gable after another along its length.
    const Edge side = LongestEdge(outline);
    // Gables are about 11 m wide, stretched to fit: a side of 40 m gets four of 10 m.
    const int spans = std::max(1, RoundToInt(side.Length() / 11));
    // The depth is exact for a rectangle and an average for other outlines.
    const float width = side.Length() / spans, depth = Area(outline) / side.Length();
    // The missing centimetre keeps the end walls of neighbouring gables out of one plane.
    for (const float along : Spread(side.Length(), width))
        AddPitchedRoof(works, Beside(PartOf(side, along, width - 0.01f), -depth, 0), eaves,
                       {2.4f, false, Color::Hex(0xb3bfcb), walls});
    works.Draw(Signboard(side, FirstFloor + 0.7f, 13, Nameplate::Freight), Level::Trim);
}

void BuildMetroEntrance(Works& works, const char* site, Vec2 center, float heading) {
    constexpr Vec2 Size(4, 6);
    constexpr float Rail = GroundLevel + 1.05f, Roof = GroundLevel + 3.1f;
    const Polygon plan = Rectangle(center, Size, heading);
    const Edge mouth = EdgeOf(plan, 2);
    for (const int side : {3, 0, 1}) {
        const Edge edge = EdgeOf(plan, side);
        // The back wall is 2 cm higher, so that its top does not share a plane with the side
        // walls' where they overlap in the corners.
        works.Raise(Beside(edge, -0.3f, 0), GroundLevel, Rail + (side == 0 ? 0.02f : 0), Cream, Level::Trim);
    }

    // The stairs are painted on, darker with every step down.
    constexpr int Steps = 9;
    Mesh stairs;
    for (int i = 0; i < Steps; ++i) {
        // The divisor is less than the number of steps, so the dark is reached early: the seventh
        // step is at 0.93 and the last two are plain Ink.
        const Color tread = Lerp(Concrete, Ink, (i + 0.5f) / (Steps - 2));
        stairs += Floor(Beside(PartOf(mouth, Size.x / 2, Size.x - 0.6f), -0.63f * (i + 1), -0.63f * i),
                        GroundLevel + DecalLift, {tread});
    }
    works.Draw(stairs, Level::Marking);

    Mesh canopy = Slab(Inset(plan, -0.3f), Roof, Roof + 0.18f, Teal) + Pyramid(plan, Roof + 0.18f, Roof + 1, Sky);
    // Taken before posts and sign join the mesh, so those two are drawn but do not become part of
    // Structures.
    works.Structures += canopy;
    for (const Vec2& corner : Inset(plan, 0.15f)) canopy += Beam(At(corner, Rail), At(corner, Roof), 0.16f, Teal);
    const Edge brow = PartOf(mouth, Size.x / 2, Size.x, 0.3f);
    works.Draw(canopy + Signboard(brow, Roof - 0.1f, 4.6f, Nameplate::Metro), Level::Trim);
    works.Darken(plan, GroundLevel, 0.8f);
    works.KeepClear(Inset(plan, -1));
    works.Mark(site, At(mouth.Point(Size.x / 2, 2), GroundLevel), heading);
}

}  // namespace Art::City
