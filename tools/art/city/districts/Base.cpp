/*
 * Lays out a military base at fixed places in world coordinates. BuildBase paves the ground,
 * fences the compound, then sets down buildings and props, and scatters plants last, after the
 * areas to keep clear are known. The helpers share no state but the constants at the top and the
 * Works, yet their numbers depend on one another: painted lines lead to the hangars, and the
 * paving runs through the gate. North is toward larger z, so the runway lies at the far side from
 * the gate.
 */
#include "art/city/districts/Boats.h"
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

// Position and size. The runway must stay within the compound: it ends 14 m short of the fence at
// both ends and 8 m short of it in the north.
constexpr Rect Compound{{-212, 308}, {478, 108}}, Runway{{-198, 380}, {450, 28}};
constexpr float GateHalfWidth = 7, ApronSouth = 322, TaxiwayZ = 368;
constexpr Vec2 Helipad(150, 358);
constexpr Color Drab = Color::Hex(0x87965f), Khaki = Color::Hex(0xcdbf90);

void Pave(Works& works, const Polygon& land) {
    const Polygon runway = Rectangle(Runway.Center(), Runway.Size);
    const float edge = Runway.Position.y;
    // Reaches from the runway's southern edge to 322, with a tongue as wide as the gate that runs
    // on through the fence at 308 to the road side.
    const Polygon apron{{-160, edge},
                        {-160, ApronSouth},
                        {-GateHalfWidth, ApronSouth},
                        {-GateHalfWidth, 301.7f},
                        {GateHalfWidth, 301.7f},
                        {GateHalfWidth, ApronSouth},
                        {175, ApronSouth},
                        {175, edge}};
    Polygon both = apron;
    // Joins apron and runway to a single outline for the hole in the lawn, as they touch along the
    // runway's edge. The apron ends at its eastern end there, so the runway's corners go in from
    // the south-eastern one round to the south-western one.
    both.insert(both.end(), {runway[1], runway[2], runway[3], runway[0]});
    works.Lay(Floor(land, GroundLevel, Finishes::Lawn.Tinted(Color::Hex(0xadc46c)), {both}) +
              Floor(apron, GroundLevel, Finishes::Slabs) + Floor(runway, GroundLevel, Finishes::Tarmac));

    const Edge axis{EdgeOf(runway, 3).Middle(), EdgeOf(runway, 1).Middle()};
    const auto stripe = [&](float along, float length, float out, float width) {
        works.Draw(PaintedLine(PartOf(axis, along, length, out), width, Chalk), Level::Ground);
    };
    // The dashes leave out 35 m at either end, where the bars of the threshold lie between 5 and
    // 25 m.
    for (const float along : Spread(axis.Length() - 70, 24)) stripe(along + 35, 12, 0, 0.8f);
    for (const float along : Spread(axis.Length(), 50)) {
        // Nine pieces of 50 m join to one line, 1 m inside the runway's edge.
        for (const float side : {-13.f, 13.f}) stripe(along, 50, side, 0.5f);
    }
    // Eight bars, from 10.5 m left to 10.5 m right of the middle.
    for (const float out : Spread(24, 3)) {
        for (const float along : {15.f, axis.Length() - 15}) stripe(along, 20, out - 12, 1.5f);
    }
    // The first three lines start 1 m inside the hangars' mouths, so they must move along with the
    // hangars in BuildBase. Only the one at x = 0 goes past the taxiway to the runway.
    for (const float x : {-130.f, -90.f, -50.f, 0.f, 80.f})
        works.Draw(PaintedLine({{x, 350}, {x, x == 0 ? edge : TaxiwayZ}}, 0.35f, Gold), Level::Marking);
    for (const float x : Spread(280, 40))
        works.Draw(PaintedLine({{x - 170, TaxiwayZ}, {x - 130, TaxiwayZ}}, 0.35f, Gold), Level::Marking);
    for (const float x : Spread(320, 16)) {
        // Leaves a gap in the cones from x = -19 to 29, where the line at x = 0 joins the runway.
        if (std::abs(x - 155) > 15) works.Place(Prop::Cone, Vec2(x - 155, edge - 1.5f));
    }
    PaintHelipad(works, Helipad, GroundLevel);
}

void BuildWatchtower(Works& works, Vec2 spot) {
    constexpr float Deck = 8, Eaves = Deck + 2.8f;
    const Polygon plan = Rectangle(spot, Vec2(4));
    Mesh tower = Slab(plan, Deck - 0.2f, Deck + 1, Drab) + Pyramid(Inset(plan, -0.5f), Eaves, Eaves + 1.2f, Olive) +
                 Floor(Inset(plan, -0.5f), Eaves, {Olive}).InsideOut();
    // The legs splay: their feet are 1.4 times as far from the middle as the corner, which takes
    // the unclamped Lerp, and their heads 0.85 times.
    for (const Vec2& corner : Inset(plan, 0.2f))
        tower += Beam(At(LerpUnclamped(spot, corner, 1.4f), 0), At(Lerp(spot, corner, 0.85f), Eaves), 0.28f, Khaki);
    works.Build(tower, Level::Shell);
}

void Enclose(Works& works) {
    constexpr float Height = 3.2f;
    const Polygon corners = Rectangle(Compound.Center(), Compound.Size);
    const Edge gate{{-GateHalfWidth, Compound.Position.y}, {GateHalfWidth, Compound.Position.y}};
    // An open line that starts and ends at the gate. The loop below stops before the side that
    // would close it, which is the gateway itself.
    const Polygon line{gate.To, corners[1], corners[2], corners[3], corners[0], gate.From};
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Edge side = EdgeOf(line, i);
        const std::vector<float> panels = Spread(side.Length(), 12);
        for (const float along : panels) {
            const Edge panel = PartOf(side, along, side.Length() / panels.size());
            works.Draw(Lattice(panel, GroundLevel, Height, {Steel, WireMaterial}, 4), Level::Decal);
            // A panel brings only its first post, as the next one supplies the other. The last
            // panel ends at a gate post.
            works.Draw(Beam(At(panel.From, 0), At(panel.From, Height + 0.5f), 0.2f, Concrete, 3) +
                           Beam(At(panel.From, Height + 0.1f), At(panel.To, Height + 0.1f), 0.1f, Steel, 3),
                       Level::Trim);
        }
        // The wire is only drawn, so a thin block along the whole side makes the fence solid.
        works.Fill(Beside(side, -0.1f, 0.1f), GroundLevel, GroundLevel + Height);
    }
    for (const Vec2& corner : {Inset(corners, 5)[0], Inset(corners, 5)[1], Vec2(-16, 314)})
        BuildWatchtower(works, corner);
    for (const Vec2& post : {gate.From, gate.To})
        works.Raise(Rectangle(post, Vec2(1)), GroundLevel, 7, Drab, Level::Trim);
    works.Draw(Signboard(gate, 5.3f, 13, Nameplate::Base), Level::Trim);
    for (const float x : {-13.f, -9.8f, 9.8f, 13.f}) works.Place(Prop::Barrier, Vec2(x, 305));
    // Covers the whole compound and 1 m around it. Things inside are therefore put in place one by
    // one and not scattered.
    works.KeepClear(Inset(corners, -1));
    works.KeepClear(Beside(gate, 0, 14));
}

/// A half barrel, open to the north.
void BuildHangar(Works& works, Vec2 center) {
    constexpr int Steps = 8;
    constexpr float Radius = 15, Height = 11, HalfLength = 13;
    // Nine points from one foot over the crown to the other: 90 degrees at i = 0, 0 at i = 4 and
    // -90 at i = 8. The scale shrinks width and height alike.
    const auto arch = [&](float z, float scale) {
        std::vector<Vec3> points;
        for (int i = 0; i <= Steps; ++i) {
            const Vec2 way = Toward(90 - 180.f * i / Steps) * scale;
            points.push_back(At(center, GroundLevel) + Vec3(way.x * Radius, way.y * Height, z));
        }
        return points;
    };
    // The arch has no floor, so the loft must not join its last point to its first.
    const LoftShape open{.Closed = false};
    const Mesh outside = Loft({arch(-HalfLength, 1), arch(HalfLength, 1)}, Drab, open);
    // The ends are swapped to turn the surface inward. The strip between the two arches at the
    // mouth hides the gap between the shells.
    const Mesh inside = Loft({arch(HalfLength, 0.92f), arch(-HalfLength, 0.92f)}, Slate, open);
    works.Build(Patterned(outside + inside + TwoSided(Art::Polygon(arch(-HalfLength, 1), Olive)),
                          {White, Finishes::Ribbed.Material, 5}) +
                    Loft({arch(HalfLength, 1), arch(HalfLength, 0.92f)}, Khaki, open),
                Level::Shell);
    works.Darken(Rectangle(center, {2 * Radius, 2 * HalfLength}));
    // Runs from east to west so that the star faces north. The panel after it runs the other way
    // and covers the back of the board.
    const Edge brow{center + Vec2(1.5f, HalfLength), center + Vec2(-1.5f, HalfLength)};
    works.Draw(Signboard(brow, Height - 2.6f, Height + 0.4f, PictureOf(Badge::Star), 0.3f, Khaki) +
                   Panel({brow.To, brow.From}, Height - 2.6f, Height + 0.4f, Khaki),
               Level::Trim);
    for (const float side : {-1.f, 1.f}) {
        // The doors stand slid open, from 8 to 15 m off the middle, which leaves a way in of 16 m.
        const Polygon door = Rectangle(center + Vec2(side * 11.5f, HalfLength + 0.4f), {7, 0.4f});
        works.Draw(
            Patterned(Sweep(door, {{0, GroundLevel}, {0, 1, Gold, FootShade}, {0, 7, Khaki}}) + Floor(door, 7, {Khaki}),
                      Finishes::Ribbed),
            Level::Shell);
        works.Fill(door, GroundLevel, 7);
    }
    for (const Vec2& offset : {Vec2(17, 10), Vec2(18.5f, 11), Vec2(-9, -9), Vec2(-7.5f, -9.3f), Vec2(9, -4)})
        works.Place(Prop::Crate, center + offset);
}

void BuildControlTower(Works& works, Vec2 center, RandomStream& random) {
    constexpr float Cab = 24;
    const Polygon office = Rectangle(center, {19.2f, 12.8f}), shaft = Circle(center, 3, 8);
    AddGroundFloor(works, office, Fronts::Sheds, random);
    AddFlatRoof(works, office, FirstFloor, Drab, Concrete);
    works.Build(Sweep(shaft, {{0, FirstFloor},
                              {0, 14, Chalk, FootShade},
                              {0, 17, Red},
                              {0, Cab - 2, Chalk},
                              {2, Cab, Chalk, FootShade},
                              {2.8f, Cab + 3, Glass},
                              {3.2f, Cab + 3.6f, Drab}}) +
                    Floor(Inset(shaft, -3.2f), Cab + 3.6f, {Concrete}),
                Level::Shell);
    works.Place(Prop::Aerial, At(center, Cab + 3.6f), 0, 1.6f);
}

void BuildBarracks(Works& works, Vec2 center) {
    constexpr float Eaves = GroundLevel + StoreyHeight;
    const Polygon plan = Rectangle(center, {9.6f, 19.2f});
    // Multiplies the tint instead of replacing it, so the façade keeps its own differences in
    // colour.
    works.Draw(
        Walls(plan, GroundLevel, plan, Eaves, Facades::Cottages[0]).Changed([](Vertex& v) { v.Tint = v.Tint * Khaki; }),
        Level::Shell);
    works.Fill(plan, GroundLevel, Eaves + 0.2f);
    AddPitchedRoof(works, plan, Eaves, {2.2f, false, Drab, Khaki});
    works.Darken(plan);
}

void PitchTent(Works& works, Vec2 center) {
    const Polygon plan = Rectangle(center, {5.5f, 8});
    // The roof starts from the outline that the walls lean in to, so its inset has to match their
    // 0.3 m.
    works.Build(
        Sweep(plan, {{0, GroundLevel}, {-0.3f, 1.9f, Khaki, FootShade}}) + Pyramid(Inset(plan, 0.3f), 1.9f, 3.6f, Drab),
        Level::Trim);
    works.Darken(plan);
    works.KeepClear(plan);
}

void BuildRadar(Works& works, Vec2 center) {
    works.Raise(Circle(center, 5, 8), GroundLevel, 7, Drab, Level::Shell);
    // The ball reaches down to 5 m, 2 m below the top of its base, so no gap shows between them.
    works.Build(Ellipsoid(At(center, 11.5f), Vec3(6.5f), 10, 6, Chalk), Level::Shell);
    works.Darken(Circle(center, 5, 8));
}

}  // namespace

void BuildBase(Works& works, const Polygon& land, RandomStream& random) {
    Pave(works, land);
    Enclose(works);
    for (const float x : {-130.f, -90.f, -50.f}) BuildHangar(works, {x, 338});
    BuildControlTower(works, {32, 336}, random);
    for (const float x : {64.f, 80.f, 96.f, 112.f}) BuildBarracks(works, {x, 335});
    BuildRadar(works, {215, 340});
    for (const float z : {330.f, 348.f}) {
        const Polygon tank = Circle({-184, z}, 7, 12);
        works.Build(Sweep(tank, {{0, GroundLevel}, {0, 6, Khaki, FootShade}}).Smoothed() + Pyramid(tank, 6, 7.4f, Drab),
                    Level::Shell);
        works.Darken(tank);
    }
    // Noise of x staggers the barrels without a draw from the random stream.
    for (const float x : {128.f, 129.f, 130.2f, -24.f, -23.f})
        works.Place(Prop::Barrel, Vec2(x, 330 + Noise({x, 0}) * 2));
    for (const float x : {-155.f, -20.f, 50.f, 128.f}) works.Place(Prop::Floodlight, Vec2(x, 354));
    for (const float x : {12.f, 15.f, 18.f}) works.Place(Prop::Flagpole, Vec2(x, 317), 80);
    for (const float z : {314.f, 320.f, 326.f}) {
        // Two rows of barriers line the road behind the gate, 12 m apart and 1 m inside its edges.
        for (const float x : {-6.f, 6.f}) works.Place(Prop::Barrier, Vec2(x, z), 90);
    }
    for (const float x : {192.f, 200.f, 236.f, 244.f}) PitchTent(works, {x, 362});
    for (const float x : {140.f, 143.f, 146.f, 160.f}) StackContainers(works, {x, GroundLevel, 331}, 1, random);
    works.Mark("Helipad", At(Helipad, GroundLevel), 270);
    works.Mark("Runway", {Runway.Position.x + 30, GroundLevel, Runway.Center().y}, 90);
    Scatter(works, land, std::array{Prop::Bush, Prop::Boulder}, 16, random);
}

}  // namespace Art::City
