/*
 * Builds the things that float or travel by sea: container stacks, a freighter and a yacht. Both
 * vessels start from the same unit hull outline, scaled to size and swept upward into a body. The
 * freighter is built directly in map coordinates and loads its deck through StackContainers, which
 * the docks also use on land. The yacht is modelled around the origin and then posed on the water.
 */
#include "art/city/districts/Boats.h"

#include "art/city/buildings/Masonry.h"

namespace Art::City {

namespace {

/// Round the origin, with its bow toward +y.
Polygon HullPlan(Vec2 size) {
    // A hull one unit wide and one long, so the size passed in is the real width and length.
    // MoorFreighter relies on the corner order: edges 2 and 7 are the long straight sides that
    // carry its name.
    Polygon plan{{-0.35f, -0.5f}, {0.35f, -0.5f},  {0.5f, -0.42f}, {0.5f, 0.28f},  {0.32f, 0.42f},
                 {0, 0.5f},       {-0.32f, 0.42f}, {-0.5f, 0.28f}, {-0.5f, -0.42f}};
    for (Vec2& corner : plan) corner *= size;
    return plan;
}

}  // namespace

void StackContainers(Works& works, Vec3 foot, int count, RandomStream& random) {
    constexpr std::array Colors{
        Color::Hex(0xe85a50), Color::Hex(0x35b3b8), Gold, Color::Hex(0x5b8ad0), Facades::Peach, Chalk, Grass};
    // One picture holds both faces: the left three quarters show the long side, the right quarter
    // the doors. Even edges of the plan are the short ends.
    constexpr Rect SidePicture{{0, 0}, {0.75f, 1}}, DoorPicture{{0.75f, 0}, {0.25f, 1}};
    if (count == 0) return;
    const Polygon plan = Rectangle(OnMap(foot), OnMap(ContainerSize));
    Mesh stack;
    for (int i = 0; i < count; ++i) {
        const Paint paint(random.Pick(Colors), ContainerMaterial);
        const float bottom = foot.y + i * ContainerSize.y, top = bottom + ContainerSize.y;
        for (int side = 0; side < 4; ++side)
            stack += Panel(EdgeOf(plan, side), bottom, top, paint, side % 2 ? SidePicture : DoorPicture);
        // Only the topmost container gets a roof, in its own colour; the others are covered by the
        // one above.
        if (i + 1 == count) stack += Floor(plan, top, Finishes::Ribbed.Tinted(paint.Tint));
    }
    works.Draw(stack, Level::Shell);
    works.Fill(plan, foot.y, foot.y + count * ContainerSize.y);
}

void MoorFreighter(Works& works, Vec2 center, RandomStream& random) {
    constexpr float Deck = 6;
    Polygon hull = HullPlan({22, 130});
    for (Vec2& corner : hull) corner += center;
    // The profile climbs from the seabed to the deck, goes 0.7 above it as a bulwark, turns 0.4
    // inward and comes back down to the deck, where the floor closes the hull.
    works.Build(Sweep(hull, {{-2.5f, SeabedLevel},
                             {-1, WaterLevel + 1.6f, Red},
                             {0, Deck, Navy},
                             {0, Deck + 0.7f, Chalk},
                             {-0.4f, Deck + 0.7f, Chalk},
                             {-0.4f, Deck, Concrete}}) +
                    Floor(hull, Deck, Finishes::Slabs.Tinted(Brick)),
                Level::Shell);

    const Vec2 stern = center - Vec2(0, 48);
    const float bridge = Deck + 4 * StoreyHeight;
    AddStoreys(works, Rectangle(stern, {16, 12}), Deck, bridge, Facades::WhiteGrid, Steel);
    AddStoreys(works, Rectangle(stern + Vec2(0, 3), {21, 6.4f}), bridge, bridge + StoreyHeight, Facades::WhiteRibbon,
               Chalk);
    // The bridge is 21 wide on a house of 16, so 2.5 sticks out on both sides. This floor is
    // turned over to be seen from below.
    works.Draw(Floor(Rectangle(stern + Vec2(0, 3), {21, 6.4f}), bridge, {Concrete}).InsideOut(), Level::Trim);
    const Polygon funnel = Oval(stern - Vec2(0, 3.2f), {2.6f, 2.2f}, 8);
    works.Build(
        Sweep(funnel, {{0, bridge}, {0, bridge + 5, Gold}, {0, bridge + 7, Navy}}) + Floor(funnel, bridge + 7, {Ink}),
        Level::Shell);
    for (const int side : {2, 7})
        works.Draw(Signboard(EdgeOf(hull, side), Deck - 2.6f, 18, Nameplate::Ship), Level::Trim);

    for (int row = 0; row < 6; ++row) {
        // Containers are 2.6 wide and 12 long, so steps of 3.2 and 13 leave gaps of 0.6 and 1. The
        // first row starts 38 south of the centre, clear of the bridge front at 41.8.
        for (int column = -2; column <= 2; ++column)
            StackContainers(works, At(center + Vec2(column * 3.2f, row * 13 - 32), Deck), random.Range(1, 4), random);
    }
}

void MoorYacht(Works& works, Vec2 center, float heading, Color stripe) {
    const Pose pose = Standing(center, WaterLevel, heading);
    const Polygon hull = HullPlan({3, 9});
    const Mesh body = Sweep(hull, {{-0.5f, -0.4f}, {-0.15f, 0.4f, stripe}, {0, 0.9f, Chalk}}) +
                      Floor(hull, 0.9f, {Finishes::Planks.Tint}) + Cuboid({0, 0.9f, -0.3f}, {1.7f, 0.6f, 3}, Chalk);
    // Art::Polygon makes a mesh from points in space; plain Polygon in this namespace is the flat
    // outline type.
    const Mesh sails = Art::Polygon({{0, 2.1f, 0.8f}, {0, 11, 0.9f}, {0.7f, 2.1f, -3.8f}}, Chalk) +
                       Art::Polygon({{0, 1.2f, 4.3f}, {0, 9.6f, 1}, {0.8f, 1.8f, 1.2f}}, stripe);
    works.Build(body.Placed(pose), Level::Shell);
    works.Draw((TwoSided(sails) + Beam({0, 0.9f, 0.9f}, {0, 11.4f, 0.9f}, 0.12f, Steel, 3)).Placed(pose), Level::Shell);
}

}  // namespace Art::City
