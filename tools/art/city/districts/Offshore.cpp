/*
 * Puts the scenery beyond the land into the shared Works: three balloons in the air, seven rocks
 * in the sea and a square of buoys around the world. BuildOffshore is the only entry point, and
 * passes fixed positions to two local helpers that shape the meshes.
 */
#include "art/city/districts/Districts.h"

namespace Art::City {

namespace {

void FloatBalloon(Works& works, Vec3 basket, Color first, Color second) {
    constexpr int Gores = 12;
    constexpr Vec2 Profile[] = {{1.3f, 4}, {5.4f, 9}, {8, 14}, {7.8f, 18}, {5, 21.6f}, {0, 23}};
    Mesh envelope;
    // Twelve is even, so the two colours alternate all the way round; with 11, gores 0 and 10
    // would meet in the same colour.
    for (int gore = 0; gore < Gores; ++gore) {
        std::vector<std::vector<Vec3>> rungs;
        for (const Vec2& point : Profile)
            rungs.push_back({At(Toward(360.f * gore / Gores) * point.x, point.y),
                             At(Toward(360.f * (gore + 1) / Gores) * point.x, point.y)});
        envelope += Loft(rungs, gore % 2 ? first : second, {.Closed = false});
    }
    const Polygon plan = Rectangle({0, 0}, Vec2(1.8f));
    Mesh rigging = Slab(plan, 0, 1.1f, Wood) + Floor(Circle({0, 0}, 1.35f, 6), 4.05f, {Gold, GlowMaterial}).InsideOut();
    for (const Vec2& corner : plan) rigging += Beam(At(corner, 1.1f), At(corner, 4.1f), 0.07f, Leather, 3);
    works.Build((envelope.Smoothed() + rigging).Moved(basket), Level::Shell);
}

/// A rock that stands in the sea, with grass and a tree on top.
void RaiseStack(Works& works, Vec2 center, float radius, float height) {
    constexpr Color Rock = Color::Hex(0xcdbfa9), WetRock = Color::Hex(0x8d8b94);
    constexpr int Sides = 8;
    const Step rings[] = {{1.3f, SeabedLevel, WetRock},
                          {1, WaterLevel + 0.5f, WetRock},
                          {0.72f, height * 0.25f, Rock},
                          {0.74f, height * 0.7f, Sand},
                          {0.52f, height, Rock}};
    std::vector<std::vector<Vertex>> rows;
    Polygon outline;
    // The outline outlives the loop on purpose: it ends as the top ring with its displaced
    // corners, so the lawn laid on it meets the loft exactly.
    for (const Step& ring : rings) {
        outline = Circle(center, radius * ring.Out, Sides);
        rows.emplace_back();
        for (Vec2& corner : outline) {
            corner = LerpUnclamped(center, corner, 0.72f + 0.56f * Noise(corner));
            rows.back().push_back({At(corner, ring.Height), Zero, ring.Tint});
        }
    }
    works.Build(Loft(rows, PlainMaterial) + Floor(outline, height, Finishes::Lawn), Level::Shell);
    // The height also turns the boulders, so that rocks of different height differ: a height of 13
    // adds 117 degrees, and the first boulder stands at 137.
    for (const float heading : {20.f, 150.f, 255.f})
        works.Place(Prop::Boulder, At(center + Toward(heading + height * 9) * radius, WaterLevel), heading,
                    radius * 0.35f);
    if (radius > 6) works.Place(Prop::Pine, At(center, height));
}

}  // namespace

void BuildOffshore(Works& works) {
    FloatBalloon(works, {-175, 78, 62}, Coral, Chalk);
    FloatBalloon(works, {150, 62, -300}, Gold, Teal);
    FloatBalloon(works, {-300, 105, -150}, Denim, Gold);

    // Each entry is x, z, radius and height. A pine needs a radius above 6, so the rock of exactly
    // 6 stays bare.
    constexpr Vec4 Stacks[] = {{-440, -395, 11, 13}, {-420, -415, 5, 6}, {-448, -352, 6, 5}, {372, -352, 12, 11},
                               {392, -330, 5, 5},    {-392, 290, 10, 9}, {378, 250, 8, 7}};
    for (const Vec4& stack : Stacks) RaiseStack(works, Vec2(stack), stack.z, stack.w);

    // A side of twice WorldReach around the origin puts each row of buoys at WorldReach from the
    // middle.
    for (const Edge& side : Edges(Rectangle({0, 0}, Vec2(2 * WorldReach)))) {
        for (const float along : Spread(side.Length(), 45)) works.Place(Prop::Buoy, At(side.Point(along), WaterLevel));
    }
}

}  // namespace Art::City
