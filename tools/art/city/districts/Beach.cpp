/*
 * Lays the sand of the beach block, then builds the pier with its big wheel, the huts and
 * lookouts, and last the loose props. BuildBeach runs from fixed structures to random ones,
 * because the later steps ask Works which ground is still clear. The pier stands at fixed map
 * coordinates, while things on the sand find their place through OnSand. BuildHut serves pier,
 * sand and lookouts alike, with the foot height passed in.
 */
#include "art/city/districts/Boats.h"
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

constexpr float DeckTop = 0.72f;
// Both the middle of the pier head and the foot of the wheel, so moving it moves the two together.
// The walk has to be adjusted by hand to keep touching the head.
constexpr Vec2 Wheel(0, -352);

// Modelled around x = 0 and z = 0, then moved into place. The hub is at 25.72, so the lowest rim
// point is at 4.72 and a cabin there hangs down to 1.62, which clears the deck by 0.9.
void BuildWheel(Works& works) {
    constexpr int Spokes = 12;
    constexpr float Radius = 21, Hub = DeckTop + 25;
    // A spoke number stands for 30 degrees. It is a float so that the rim can also ask for points
    // between spokes.
    const auto onRim = [](float spoke, float radius, float z) {
        return Vec3(Toward(360 * spoke / Spokes) * radius, z) + Up * Hub;
    };
    Mesh frame = Rod({0, Hub, -3.2f}, {0, Hub, 3.2f}, 1.5f, 1.5f, 8, Gold), cabins;
    for (const float z : {-1.4f, 1.4f}) {
        for (const float x : {-11.f, 11.f}) frame += Beam({x, DeckTop - 0.4f, 4 * z}, {0, Hub, 2 * z}, 0.9f, Teal);
        for (int i = 0; i < Spokes; ++i) frame += Beam(onRim(i, 1, z), onRim(i, Radius, z), 0.24f, Chalk, 3);
        // Half steps give the rim 24 chords of 15 degrees, rounder than the 12 spokes alone would
        // make it.
        for (float i = 0; i < Spokes; i += 0.5f)
            frame += Beam(onRim(i, Radius, z), onRim(i + 0.5f, Radius, z), 0.45f, Coral, 3);
    }
    for (int i = 0; i < Spokes; ++i) {
        const Color color = FestiveColors[i % FestiveColors.size()];
        const Polygon plan = Circle({0, 0}, 1.35f, 6);
        const Mesh cabin = Sweep(plan, {{-1.1f, -3.1f}, {0, -2.7f, color}, {0, -1.8f, color}, {-0.15f, -0.8f, Sky}}) +
                           Pyramid(plan, -0.8f, 0, color);
        // Cabins are moved but not turned, so they hang upright all round the wheel, between the
        // rims at z = -1.4 and 1.4.
        cabins += cabin.Moved(onRim(i, Radius, 0));
    }
    // The height here is 0 because Hub already includes DeckTop.
    works.Build((frame + cabins).Moved(At(Wheel, 0)), Level::Shell);
}

void BuildHut(Works& works, Vec2 spot, float foot, float heading, Color color) {
    const Polygon plan = Rectangle(spot, {2.8f, 3.2f}, heading);
    works.Draw(Patterned(Sweep(plan, {{0, foot}, {0, foot + 2.5f, color, FootShade}}), Finishes::Ribbed) +
                   Panel(PartOf(EdgeOf(plan, 2), 1.4f, 1, 0.04f), foot, foot + 2, Chalk),
               Level::Trim);
    works.Fill(plan, foot, foot + 2.7f);
    AddPitchedRoof(works, plan, foot + 2.5f, {1, false, Chalk, color});
    works.KeepClear(plan);
}

void BuildPier(Works& works) {
    const Polygon walk = Rectangle({0, -299}, {10, 78}), head = Rectangle(Wheel, {46, 28});
    for (const Polygon& deck : {walk, head}) {
        works.Draw(Floor(deck, DeckTop, Finishes::Planks) + Band(deck, 0.1f, Leather, deck, DeckTop, Wood),
                   Level::Ground);
        works.Fill(deck, 0.1f, DeckTop);
        works.KeepClear(Inset(deck, -3));
        Mesh piles;
        // Piles stand half a unit inside the deck's outline and end at 0.2, just above its
        // underside at 0.1, so no gap shows.
        for (const Edge& edge : Edges(Inset(deck, 0.5f))) {
            for (const float along : Spread(edge.Length(), 7))
                piles += Beam(At(edge.Point(along), -3), At(edge.Point(along), 0.2f), 0.5f, Leather);
        }
        works.Draw(piles, Level::Trim);
    }
    const Edge entrance = EdgeOf(walk, 2);
    AddSteps(works, entrance, GroundLevel, DeckTop, Finishes::Planks.Tint);
    // Runs round walk and head as one line, from one end of the entrance to the other. The corner
    // order matters: the closing edge, from walk[2] back to walk[3], is the entrance, and the loop
    // stops before it to leave the steps open.
    const Polygon rail{walk[3], walk[0], head[3], head[0], head[1], head[2], walk[1], walk[2]};
    for (size_t i = 0; i + 1 < rail.size(); ++i) {
        const Edge edge = EdgeOf(rail, i);
        AddFence(works, edge, DeckTop, 1.05f, {Chalk, RailingMaterial});
        for (const float along : Spread(edge.Length(), 16))
            works.Place(Prop::Lantern, At(edge.Point(along, -0.5f), DeckTop));
    }
    for (const Vec2& post : {entrance.From, entrance.To})
        works.Raise(Rectangle(post, Vec2(0.7f)), GroundLevel, 6.6f, Teal, Level::Trim);
    works.Draw(Signboard(PartOf(entrance, 5, 10, 0.35f), 5, 12, Nameplate::Pier), Level::Trim);
    for (const float side : {-1.f, 1.f})
        BuildHut(works, Wheel + Vec2(side * 18, 9), DeckTop, side * -90, side > 0 ? Gold : Coral);
    BuildWheel(works);
}

void BuildLookout(Works& works, Vec2 spot) {
    constexpr float Floor = 2.6f;
    const Polygon deck = Rectangle(spot, {4, 4});
    Mesh legs;
    // The feet lie 1.25 times as far from the middle as the tops, so the legs splay: 1.6 out at
    // the top becomes 2 at the ground.
    for (const Vec2& corner : Inset(deck, 0.4f))
        legs += Beam(At(LerpUnclamped(spot, corner, 1.25f), 0), At(corner, Floor), 0.22f, Chalk);
    works.Build(legs + Slab(deck, Floor - 0.2f, Floor, Chalk), Level::Trim);
    BuildHut(works, spot, Floor, 180, Red);
}

/// The point at `x` that lies so far south of the sidewalk.
Vec2 OnSand(const Polygon& land, float x, float fromRoad) {
    // Steps south from -235 until it meets the land, so `x` must be a column that crosses the land
    // south of there; nothing else ends the loop.
    Vec2 spot(x, -235);
    while (!Contains(land, spot)) spot.y -= 0.5f;
    return spot - Vec2(0, fromRoad);
}

}  // namespace

void BuildBeach(Works& works, const Polygon& land, RandomStream& random) {
    works.Lay(Floor(land, GroundLevel, Finishes::Dunes));
    BuildPier(works);
    BuildMetroEntrance(works, "Metro3", OnSand(land, -24, 6), 0);
    for (const float side : {-1.f, 1.f}) {
        // Six huts run outward from x = 62 to 85 on both sides, so FestiveColors needs at least
        // six entries.
        for (int i = 0; i < 6; ++i)
            BuildHut(works, OnSand(land, side * (62 + i * 4.6f), 6), GroundLevel, 180, FestiveColors[i]);
        for (const float x : {42.f, 150.f}) BuildLookout(works, OnSand(land, side * x, 21));
    }
    for (const float x : Spread(460, 11)) {
        const Vec2 spot = OnSand(land, x - 230, random.Range(12.f, 23.f));
        // Skips spots near something already kept clear or too close to the land's edge. The
        // KeepClear below then guards this set against later loungers and the palms.
        if (!works.IsClear(spot, 3) || Depth(land, spot) < 2) continue;
        works.Place(Prop::Parasol, spot, x);
        works.Place(Prop::Lounger, spot + Vec2(1, -0.6f), 180);
        const Polygon towel = Rectangle(spot - Vec2(1.2f, 0.8f), {0.9f, 1.9f}, random.Range(-20.f, 20.f));
        works.Draw(Painted(towel, random.Pick(FestiveColors)), Level::Decal);
        works.KeepClear(Circle(spot, 2, 6));
    }
    Scatter(works, land, std::array{Prop::Palm}, 19, random);
    MoorYacht(works, {-120, -385}, 70, Coral);
    MoorYacht(works, {135, -410}, 290, Gold);
}

}  // namespace Art::City
