/*
 * Models trees, bushes and a boulder, standing on y = 0 around the origin. Leafy shapes are built
 * first, from lumps, cones or flat fronds, and then pass through Foliage, which replaces their
 * tints and bends their normals. Trunks, boughs and blooms are added outside that call to keep
 * their own colours. The Distant versions keep roughly the same outline with far fewer triangles.
 */
#include "art/city/props/Models.h"

namespace Art::City::Models {

namespace {

constexpr Color Bark = Color::Hex(0x8a6446), Needles = Color::Hex(0x3f9166), Fronds = Color::Hex(0x6cc257);

/// A lumpy ball of `bands` staggered rings: 2 × sides × bands triangles.
Mesh Lump(Vec3 center, Vec3 radii, int sides, int bands) {
    const auto point = [&](int ring, int index) {
        // The index wraps, so the last side ends on exactly the same numbers as the first begins
        // with and the seam closes. Each ring is turned half a side further than the one below.
        const float latitude = Pi * ring / (bands + 1), heading = 360 * (index % sides + ring * 0.5f) / sides;
        // At a pole every index must give the same point, so the heading is left out.
        const bool isPole = ring == 0 || ring > bands;
        const Vec3 way =
            isPole ? Up * -std::cos(latitude) : At(Toward(heading) * std::sin(latitude), -std::cos(latitude));
        // The swell depends only on the direction and the centre: triangles that share a corner
        // agree on it, while lumps in different places differ in shape.
        const float swell = 0.94f + 0.28f * Noise(Vec2(way.x + center.z, way.z + way.y + center.x) * 3.f);
        return Vertex{center + way * radii * swell};
    };
    Mesh lump;
    // At either pole one triangle of each pair collapses to a line. With 6 sides and 3 bands, 48
    // are added and 36 have an area.
    for (int ring = 0; ring <= bands; ++ring) {
        for (int i = 0; i < sides; ++i) {
            lump.AddTriangle(point(ring, i), point(ring, i + 1), point(ring + 1, i));
            lump.AddTriangle(point(ring, i + 1), point(ring + 1, i + 1), point(ring + 1, i));
        }
    }
    return lump;
}

/// Deep below and sunny on top. The normals lean upward, as if light came through the leaves.
Mesh Foliage(const Mesh& shape, Color leaves) {
    const Bounds extent = shape.Extent();
    const Color below = Lerp(leaves, leaves * leaves, 0.3f), above = Lerp(Shaded(leaves, 1.08f), Cream, 0.1f);
    return shape.Changed([&](Vertex& corner) {
        corner.Tint = Lerp(below, above, InverseLerp(extent.Min.y, extent.Max.y, corner.Position.y));
        // Every face has a tone of its own, or a crown in the shade would look flat.
        corner.Tint =
            Shaded(corner.Tint, 0.97f + 0.07f * corner.Normal.y + 0.08f * (Noise(OnMap(corner.Normal) * 9.f) - 0.5f));
        // Comes last, since the tone above needs the true normal of the face. A sideways normal
        // (1, 0, 0) becomes about (0.82, 0.57, 0).
        corner.Normal = Normalized(corner.Normal + Up * 0.7f);
    });
}

Mesh Trunk(float height, int sides) {
    // Starts 0.3 m below the ground, which keeps the foot buried where the land dips.
    return Band(Circle({0, 0}, 0.3f, sides), -0.3f, Bark, Circle({0, 0}, 0.16f, sides), height, Shaded(Bark, 0.7f));
}

Mesh DistantTrunk(float height) {
    // The tip is at twice `height`, so at `height` itself the trunk is still half as wide as at
    // the foot.
    return Pyramid(Circle({0, 0}, 0.36f, 3), 0, 2 * height, Bark);
}

Mesh Tier(float radius, float bottom, float top, int sides) {
    // The underside rises 0.4 m towards the middle, so the rim hangs lowest.
    return Lathe({{0, bottom + 0.4f}, {radius, bottom}, {0, top}}, sides, White);
}

// Where the trunk ends and all fronds begin; both palms build on it, so the parts move together.
constexpr Vec3 PalmTop(0, 8, 0.9f);

Mesh Frond(float heading, float lift) {
    // The sides hang 0.35 m below the rib, which folds the frond like a roof. With a lift of 1.25
    // the tip comes back down to the height of the trunk's end; with 0.55 it droops 0.84 m below.
    const Vec3 knee(0, lift, 1.6f), tip(0, lift * 1.2f - 1.5f, 3.4f), side(0.62f, -0.35f, 0);
    // Art::Polygon is the function that makes a mesh; plain Polygon here would be the outline
    // type.
    const Mesh half = Art::Polygon({Zero, knee, knee + side}, White) + Art::Polygon({knee, tip, knee + side}, White);
    return TwoSided(Mirror(half)).Placed({PalmTop, FromEuler(0, heading, 0)});
}

}  // namespace

Mesh Broadleaf(Color leaves) {
    // One mesh for all four lumps, so that Foliage shades from the bottom to the top of the whole
    // crown and not of each lump.
    const Mesh crown =
        Lump({0, 5.6f, 0}, {1.75f, 1.55f, 1.75f}, 6, 3) + Lump({1.5f, 4.4f, 0.4f}, {1.35f, 1.15f, 1.35f}, 5, 2) +
        Lump({-1.1f, 4.6f, -1.1f}, {1.4f, 1.15f, 1.4f}, 5, 2) + Lump({-0.7f, 4.2f, 1.3f}, {1.2f, 1, 1.2f}, 5, 2);
    const Mesh boughs =
        Beam({0, 2.5f, 0}, {1.2f, 4, 0.3f}, 0.13f, Bark, 3) + Beam({0, 2.8f, 0}, {-0.9f, 4.1f, -0.9f}, 0.13f, Bark, 3);
    return Trunk(4.4f, 5) + boughs + Foliage(crown, leaves);
}

Mesh DistantBroadleaf(Color leaves) {
    return DistantTrunk(4) + Foliage(Lump({0, 5, 0}, {2.5f, 2.15f, 2.4f}, 4, 2), leaves);
}

Mesh Poplar() {
    return Trunk(2.4f, 5) + Foliage(Lump({0, 5.4f, 0}, {1.35f, 3.7f, 1.35f}, 6, 3), Leaf);
}

Mesh DistantPoplar() {
    // The crown reaches down to 0.4 m, so there is no trunk.
    return Foliage(Lathe({{0, 0.4f}, {1.6f, 4}, {0, 9.6f}}, 5, White), Leaf);
}

Mesh Pine() {
    // Each tier's peak ends inside the next one, which leaves no gaps along the trunk.
    return Trunk(2.6f, 5) +
           Foliage(Tier(2.7f, 2, 6, 7) + Tier(2.1f, 4.1f, 7.8f, 6) + Tier(1.4f, 6.2f, 9.6f, 5), Needles);
}

Mesh DistantPine() {
    return DistantTrunk(2) + Foliage(Pyramid(Circle({0, 0}, 2.7f, 6), 1.9f, 9.6f, White), Needles);
}

Mesh Palm() {
    constexpr int FrondCount = 8;
    // The bend grows with the square of the height: 0.44 m at 5.6 m, and the full 0.9 m at the
    // top, where it meets PalmTop.
    const Mesh trunk =
        Sweep(Circle({0, 0}, 0.2f, 5), {{0.12f, -0.3f},
                                        {0.02f, 2.8f, Shaded(Wood, 1.2f), 0.85f},
                                        {-0.02f, 5.6f, Shaded(Wood, 1.2f), 0.85f},
                                        {-0.05f, PalmTop.y, Wood}})
            .Changed([](Vertex& v) { v.Position.z += PalmTop.z * std::pow(v.Position.y / PalmTop.y, 2.f); });
    Mesh fronds;
    // High and low fronds alternate, which takes an even count to work out all the way around.
    for (int i = 0; i < FrondCount; ++i) fronds += Frond(360.f * i / FrondCount, i % 2 ? 1.25f : 0.55f);
    return trunk.Smoothed(80) + Foliage(fronds, Fronds);
}

Mesh DistantPalm() {
    Mesh fronds;
    for (int i = 0; i < 6; ++i) {
        const Mesh leaf = Art::Polygon({{0.8f, 0.7f, 0.5f}, {-0.8f, 0.7f, 0.5f}, {0, -0.7f, 3.5f}}, White);
        fronds += TwoSided(leaf).Placed({PalmTop, FromEuler(0, i * 60, 0)});
    }
    return Beam(Zero, PalmTop + Up * 0.6f, 0.24f, Wood, 3) + Foliage(fronds, Fronds);
}

Mesh Bush() {
    return Foliage(Lump({0, 0.4f, 0}, {0.9f, 0.65f, 0.85f}, 5, 2), Color::Hex(0x58a852));
}

Mesh FlowerBush() {
    const Mesh bush = Lump({0, 0.35f, 0}, {0.75f, 0.55f, 0.75f}, 5, 2);
    const std::vector<Vertex>& corners = bush.Surfaces[0].Corners;
    Mesh blooms;
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 normal = corners[i].Normal;
        // No blooms on faces that look down.
        if (normal.y < -0.3f) continue;
        const Vec3 middle = (corners[i].Position + corners[i + 1].Position + corners[i + 2].Position) / 3.f;
        // `i` moves in threes, so the picks run 0, 3, 2, 1: pink, gold, pink, chalk.
        const Color petals = std::array{Color::Hex(0xff8fb0), Chalk, Color::Hex(0xff8fb0), Gold}[i % 4];
        // Lifted 3 cm off the leaves, so that the two surfaces do not flicker through each other.
        blooms += Floor(Circle({0, 0}, 0.085f, 5), 0.03f, {petals}).Placed({middle, FromToRotation(Up, normal)});
    }
    return Foliage(bush, Color::Hex(0x58a852)) + blooms;
}

Mesh Boulder() {
    return Lump({0, 0.2f, 0}, {1.1f, 0.75f, 0.9f}, 4, 2).Changed([](Vertex& corner) {
        // From the dark tone at y = -0.2 to the light one at 0.8.
        corner.Tint = Lerp(Color::Hex(0x8d8b94), Color::Hex(0xcdc3b4), corner.Position.y + 0.2f);
    });
}

}  // namespace Art::City::Models
