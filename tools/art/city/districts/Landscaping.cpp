/*
 * Shared ground dressing for the districts: scattered plants, hills, planters, flower beds,
 * bunting and painted markings. Most helpers draw their mesh and then claim the ground with
 * KeepClear. Scatter is the one that reads those claims, so it belongs after whatever it should
 * avoid.
 */
#include "art/city/districts/Landscaping.h"

#include "art/city/ground/Ground.h"

namespace Art::City {

void Scatter(Works& works, const Polygon& area, std::span<const Prop> kinds, float spacing, RandomStream& random) {
    constexpr float Room = 2.5f, GroveSize = 35;
    Bounds bounds;
    for (const Vec2& corner : area) bounds.Include(At(corner, 0));
    for (const float x : Spread(bounds.Size().x, spacing)) {
        for (const float z : Spread(bounds.Size().z, spacing)) {
            // Jitters a regular grid by up to 0.4 of the spacing, which breaks up the rows while
            // grid neighbours still stay at least 0.2 of it apart.
            const Vec2 spot = OnMap(bounds.Min) + Vec2(x, z) + random.InsideUnitCircle() * spacing * 0.4f;
            // Noise varies slowly over GroveSize, so plants gather in groves, with 0.2 as the base
            // chance in the gaps. The order of the tests matters: spots too near the edge are
            // dropped before the chance is drawn, so swapping them changes the layout for a given
            // seed.
            if (Depth(area, spot) < Room || !random.Chance(0.2f + Noise(spot / GroveSize)) ||
                !works.IsClear(spot, Room))
                continue;
            const Prop kind = random.Pick(kinds);
            const float heading = random.Range(0, 24) * 15;
            works.Place(kind, spot, heading, random.Range(1.f, 1.5f));
        }
    }
}

void RaiseHill(Works& works, Vec2 center, float radius, float height, std::span<const Prop> trees) {
    constexpr int Sides = 14;
    constexpr Vec2 Profile[] = {{1, 0}, {0.82f, 0.2f}, {0.52f, 0.8f}, {0.33f, 1}, {0, 1}};
    Outline profile;
    for (const Vec2& point : Profile) profile.push_back(point * Vec2(radius, height));
    const Finish& lawn = Finishes::Lawn;
    Mesh hill = Lathe(profile, Sides, {lawn.Tint, lawn.Material}).Smoothed().Moved(At(center, GroundLevel));
    // Texture coordinates are taken from the map position after the move, so the grass lies flat
    // across the hill and does not wrap round it.
    works.Lay(
        hill.Changed([&](Vertex& corner) { corner.Uv = Vec2(corner.Position.x, -corner.Position.z) / lawn.Tile; }));
    works.KeepClear(Circle(center, radius - 2, Sides));

    constexpr float GoldenAngle = 137.5f, Sunk = 0.3f;
    // No trees also means no loop, which keeps the modulo below from dividing by zero.
    const int count = trees.empty() ? 0 : RoundToInt(radius / 2);
    for (int i = 0; i < count; ++i) {
        // Picks a point on the steep part of the profile, taking distance and height together so
        // that they match. For radius 20 and height 5 that runs from (16.4, 1) to (10.4, 4).
        // Turning by the golden angle keeps the trees from lining up.
        const Vec2 slope = Lerp(profile[1], profile[2], Noise(center + Vec2(i * 3, 0)));
        works.Place(trees[i % trees.size()], At(center + Toward(i * GoldenAngle) * slope.x, slope.y - Sunk), i * 45,
                    1.1f + i % 3 * 0.2f);
    }
}

void AddPlanter(Works& works, const Polygon& outline, float height, std::span<const Prop> plants) {
    const float top = GroundLevel + height;
    works.Draw(Sweep(outline, {{0, GroundLevel}, {0, top, Cream, FootShade}, {-0.35f, top, Chalk}}) +
                   Floor(Inset(outline, 0.35f), top, Finishes::Flowers),
               Level::Trim);
    works.Fill(outline, GroundLevel, top);
    works.Darken(outline, GroundLevel, 0.7f);
    works.KeepClear(outline);
    const Edge side = LongestEdge(outline);
    for (size_t i = 0; i < plants.size(); ++i) {
        // Spaces plants evenly along the longest side, through the middle. Three plants in a
        // planter 12 long stand at -4, 0 and 4.
        const Vec2 spot = Centroid(outline) + (side.To - side.From) * ((i + 0.5f) / plants.size() - 0.5f);
        // The heading comes from the position, so plants differ without using a random stream.
        works.Place(plants[i], At(spot, top), spot.x * 70 + spot.y * 40);
    }
}

void AddFlowerBed(Works& works, const Polygon& outline) {
    constexpr float Top = GroundLevel + 0.2f;
    works.Draw(Patterned(Sweep(outline, {{0, GroundLevel}, {-0.5f, Top, White, 0.7f}}), Finishes::Flowers) +
                   Floor(Inset(outline, 0.5f), Top, Finishes::Flowers),
               Level::Marking);
    works.KeepClear(outline);
}

void HangBunting(Works& works, Vec3 from, Vec3 to) {
    constexpr float Sag = 1.2f, Size = 0.5f;
    // A parabola that is zero at both ends and drops by the full Sag halfway; a quarter along it
    // drops by 0.9.
    const auto point = [&](float t) { return Lerp(from, to, t) + Down * (4 * Sag * t * (1 - t)); };
    // Very short spans round to no flags, and the division by count is then not reached.
    const int count = RoundToInt(Distance(from, to) / 0.8f);
    Mesh flags;
    for (int i = 0; i < count; ++i) {
        const Vec3 a = point(static_cast<float>(i) / count), b = point((i + 1.f) / count);
        flags +=
            Art::Polygon({a, b, (a + b) / 2.f + Down * Size}, {FestiveColors[i % FestiveColors.size()], GlowMaterial});
    }
    works.Draw(TwoSided(flags), Level::Decal);
}

void PaintHelipad(Works& works, Vec2 center, float height) {
    const float y = height + DecalLift;
    Mesh paint = Band(Circle(center, 8.5f, 20), y, Gold, Circle(center, 7.7f, 20), y, Gold) +
                 Painted(Rectangle(center, {3, 1}), Chalk, height);
    // The uprights' inner faces are at 1.5 from the centre, just where the crossbar of 3 ends, so
    // the paint meets without overlapping.
    for (const float x : {-2.f, 2.f}) paint += Painted(Rectangle(center + Vec2(x, 0), {1, 7}), Chalk, height);
    works.Draw(paint, Level::Marking);
}

void PaintParking(Works& works, const Edge& edge) {
    Mesh lines;
    for (const float along : Spread(edge.Length(), 3))
        lines += PaintedLine({edge.Point(along), edge.Point(along, 5)}, 0.14f, Chalk);
    works.Draw(lines, Level::Marking);
    // Reaches one unit beyond the painted lines, which are 5 long.
    works.KeepClear(Beside(edge, 0, 6));
}

}  // namespace Art::City
