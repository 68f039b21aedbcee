/*
 * Builds the plaza where the player starts: ringed paving, a fountain with moving water, a clock
 * tower on a terrace, a cafe, an arch and a small garage. BuildPlaza runs the helpers in turn on
 * one Works, paving first. The parts are placed by the shared constants below, and some fit
 * between others with little room to spare, so moving one means checking its neighbours. The
 * fountain's water is computed as thrown bodies, from heights and radii that BuildFountain passes
 * in.
 */
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"
#include "art/city/ground/Sea.h"

namespace Art::City {

namespace {

// The paving rings, benches, lanterns, sculpture and water all measure from Fountain, and follow
// it if it moves. The planters in Furnish and the strip kept clear in BuildPlaza have positions of
// their own and do not.
constexpr Vec2 Start(0, -85), Fountain(0, -62), ClockTower(-25, -65), Cafe(28, -66), Lockup(-23.5f, -91.5f);
constexpr float TerraceTop = GroundLevel + 1.2f;
constexpr Color Terracotta = Color::Hex(0xdf9372), Verdigris = Color::Hex(0x63b8a4);

void Pave(Works& works, const Polygon& land) {
    constexpr int Sides = 24;
    constexpr struct {
        float Radius;
        Color Tint;
    } Rings[] = {
        {15.5f, Color::Hex(0x62a9b3)}, {14.8f, Color::Hex(0xf3e9d4)}, {12, Terracotta}, {9.5f, Color::Hex(0xf3e9d4)}};
    Polygon outer = land;
    Finish finish = Finishes::Paving.Tinted(Color::Hex(0xe6cba6));
    // Works from the outside in. Each pass lays the current polygon with the next circle as a
    // hole, then makes that circle current, so a tint is used one pass after it is read. The first
    // pass paves the land up to radius 15.5, and the second lays a ring 0.7 m wide up to 14.8.
    for (const auto& [radius, tint] : Rings) {
        const Polygon ring = Circle(Fountain, radius, Sides);
        works.Lay(Floor(outer, GroundLevel, finish, {ring}));
        outer = ring, finish = {tint, finish.Material, 3};
    }
    // The loop leaves the innermost disc, of radius 9.5, still to be laid; the fountain's basin
    // stands on it.
    works.Lay(Floor(outer, GroundLevel, finish));

    // A compass rose to start on.
    Mesh rose;
    // Each point is two triangles that share the line from the centre to the tip, one dark and one
    // light, which makes it look folded. Their corners are listed in the same turning direction,
    // so both face up. Even points are 3 m long and odd ones 1.8 m.
    for (int point = 0; point < 8; ++point) {
        const Vec2 tip = Start + Toward(point * 45) * (point % 2 ? 1.8f : 3.f);
        rose += Painted({Start, Start + Toward(point * 45 + 22.5f) * 0.9f, tip}, Color::Hex(0x6fa9b3)) +
                Painted({Start, tip, Start + Toward(point * 45 - 22.5f) * 0.9f}, Chalk);
    }
    works.Draw(rose, Level::Decal);
}

/// Three golden ribbons that wind upward: the wind that the city is proud of.
Mesh WindSculpture(float foot) {
    constexpr int Steps = 14;
    Mesh ribbons;
    for (const float phase : {0.f, 120.f, 240.f}) {
        std::vector<std::vector<Vec3>> rungs;
        for (int i = 0; i <= Steps; ++i) {
            // The factor 0.97 stops the sine just short of its zero, so the ribbon is 0.08 wide at
            // the foot, about 0.88 near the middle and still about 0.15 at the tip.
            const float t = static_cast<float>(i) / Steps, width = 0.08f + 0.8f * std::sin(Pi * t * 0.97f);
            const Vec3 point = At(Fountain + Toward(phase + 400 * t) * (0.25f + 1.7f * t * t), foot + 5.6f * t);
            rungs.push_back({point, point + Up * width});
        }
        ribbons += Loft(rungs, Gold, {.Closed = false}).Smoothed();
    }
    // The ribbons have no thickness, so without a second side they would vanish when seen from
    // behind.
    return TwoSided(ribbons);
}

constexpr float Gravity = 9.8f;  // m/s²

/// Water thrown from a point until it comes down to `landing`: a bar of `sides` faces, or a ribbon for two. It is
/// clearest where it leaves and where it lands, and its streaks run along it.
Mesh Thrown(Vec3 from, Vec3 velocity, float landing, float width, Color color, int sides) {
    constexpr int Steps = 9;
    constexpr float StreakLength = 0.6f;  // m of water to one repeat of the picture
    // The later root of the equation for height over time, which is the moment of coming down. It
    // exists only if the throw can reach the landing height: landing may lie above the start by at
    // most velocity.y squared over twice the gravity, and then only with an upward throw.
    const float flight = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * Gravity * (from.y - landing))) / Gravity;
    std::vector<std::vector<Vertex>> rings;
    float travelled = 0;
    Vec3 last = from;
    for (int i = 0; i <= Steps; ++i) {
        const float share = static_cast<float>(i) / Steps, time = share * flight;
        const Vec3 point = from + velocity * time + Down * (Gravity * time * time / 2);
        const Vec3 way = Normalized(velocity + Down * (Gravity * time));
        // The throw needs some sideways speed. Straight up or down, the direction is parallel to
        // Up and the cross product has no length to normalise.
        const Vec3 across = Normalized(Cross(way, Up)), over = Cross(across, way);
        // The picture is laid by distance and not by time, so that its streaks keep their length
        // while the water speeds up.
        travelled += Distance(point, last), last = point;
        // Alpha rises from zero over the first 12 percent of the flight and also falls steadily to
        // half at the end. With nine steps, ring 0 is invisible, ring 1 has about 93 percent of
        // the rise and ring 2 all of it.
        const Color tint = color.WithAlpha(color.A * Clamp01(share / 0.12f) * Lerp(1.f, 0.5f, share));
        std::vector<Vertex> ring;
        for (int side = 0; side < sides; ++side) {
            const float turn = sides == 2 ? Pi * (side - 0.5f) : 2 * Pi * side / sides;
            const Vec3 offset = (across * std::cos(turn) + over * std::sin(turn)) * (width / 2);
            ring.push_back({point + offset, Zero, tint, {static_cast<float>(side) / sides, travelled / StreakLength}});
        }
        rings.push_back(ring);
    }
    // A bar joins its last side to its first. A ribbon stays open, since closing it would lay a
    // second face over the first.
    return Loft(rings, FountainWaterMaterial, {.Closed = sides > 2});
}

/// Foam on the pool where the water comes down, clear at both edges.
Mesh Splash(Vec2 center, float radius, float reach, float height) {
    constexpr int Sides = 32;
    const Polygon middle = Circle(center, radius, Sides);
    const Color foam = Chalk.WithAlpha(0.75f), clear = Chalk.WithAlpha(0);
    // The two bands meet on the middle circle, where the foam is densest, and each fades to
    // nothing at its far edge.
    Mesh splash = Band(Inset(middle, -reach), height, clear, middle, height, foam) +
                  Band(middle, height, foam, Inset(middle, reach), height, clear);
    // Only the first surface gets the new material, so both bands have to share one.
    splash.Surfaces[0].Material = ShadeMaterial;
    return splash;
}

/// Jets from the basin's rim that arch into the pool, and the bowl's overflow falling in strands between them.
Mesh FountainWater(float pool, float bowl, float lip, float rim) {
    constexpr int Jets = 10, Strands = 28;
    constexpr float JetRise = 1.9f, JetReach = 2.2f;  // m
    const Color jet = Lerp(Sky, Chalk, 0.7f).WithAlpha(0.8f), fall = Lerp(Sky, Chalk, 0.6f).WithAlpha(0.95f);
    // The speed that lifts water by JetRise is the root of 2gh, about 6.1 m/s, and the way up and
    // down takes about 1.25 s. Dividing the reach by that time gives the inward speed. The jet
    // starts 0.1 above the pool, so it flies slightly longer and lands about 2.23 m in.
    const float jetSpeed = std::sqrt(2 * Gravity * JetRise), jetTime = 2 * jetSpeed / Gravity;
    Mesh water;
    for (int i = 0; i < Jets; ++i) {
        const Vec2 way = Toward(360.f * i / Jets);
        water += Thrown(At(Fountain + way * rim, pool + 0.1f), At(-way * (JetReach / jetTime), jetSpeed), pool, 0.09f,
                        jet, 3);
    }
    for (int i = 0; i < Strands; ++i) {
        const Vec2 way = Toward(360.f * (i + 0.5f) / Strands);
        // Noise by heading gives neighbouring strands different outward speeds, so that the
        // overflow does not fall as an even curtain.
        const float flow = 0.7f + 0.5f * Noise(way * 3.f);
        water += Thrown(At(Fountain + way * lip, bowl), At(way * flow, 0.2f), pool, 0.5f, fall, 2);
    }
    // With the radii from BuildFountain the foam is centred at 3.35 and reaches from 2.85 to 3.85.
    // The jets, which leave at 5.9, come down at about 3.67, inside it.
    return water + Splash(Fountain, lip + 0.6f, 0.5f, pool + 0.02f);
}

void BuildFountain(Works& works) {
    constexpr float Rim = GroundLevel + 0.65f, Pool = GroundLevel + 0.45f, Bowl = 2.3f, Lip = 0.22f;
    const Polygon basin = Circle(Fountain, 6.5f, 16), stem = Circle(Fountain, 1, 12);
    works.Build(
        Sweep(basin, {{0, GroundLevel}, {0, Rim, Cream, FootShade}, {-0.6f, Rim, Chalk}, {-0.6f, Pool, Concrete}}) +
            Floor(Inset(basin, 0.6f), Pool, {Shallows, WaterMaterial, 25}),
        Level::Trim);
    works.Build(
        // The bowl has a lip, so that from below it reads as carved stone and not as a thin disc.
        Sweep(stem, {{0.5f, Pool},
                     {-0.2f, 1.4f, Cream, FootShade},
                     {1.7f, Bowl - Lip, Cream, 0.85f},
                     {1.7f, Bowl + Lip / 2, Chalk},
                     {1.4f, Bowl + Lip / 2, Chalk}}) +
            Floor(Inset(stem, -1.4f), Bowl, {Shallows, WaterMaterial, 25}),
        Level::Trim);
    works.Draw(WindSculpture(Bowl), Level::Trim);

    // These sums repeat the shapes above and must change with them: the stem's radius of 1 plus
    // 1.75, just outside the bowl's edge at 1.7, and the basin's 6.5 less its rim of 0.6.
    works.Draw(FountainWater(Pool, Bowl, 1 + 1.75f, 6.5f - 0.6f), Level::Decal);
    works.Darken(basin, GroundLevel, 0.9f);
}

void BuildClockTower(Works& works) {
    // Each height builds on the one before: the shaft ends after eight storeys, the block with the
    // clock faces fills the next 7 m up to Dial, and the open belfry the 4.2 m up to the roof at
    // Belfry.
    constexpr float Shaft = TerraceTop + 8 * StoreyHeight, Dial = Shaft + 7, Belfry = Dial + 4.2f;
    const Polygon terrace = Rectangle(ClockTower + Vec2(-2, 0), {18, 24});
    works.Draw(Patterned(Sweep(terrace, {{0, GroundLevel}, {0, TerraceTop, Cream, FootShade}}), Finishes::Ashlar) +
                   Floor(terrace, TerraceTop, Finishes::Paving.Tinted(Terracotta)),
               Level::Shell);
    works.Fill(terrace, GroundLevel, TerraceTop);
    works.Darken(terrace);
    // The tower stands 2 m off the terrace's centre, and so do the steps: the terrace begins at x
    // -36, and 11 m along that side is x -25, in line with the tower.
    AddSteps(works, PartOf(EdgeOf(terrace, 0), 11, 8), GroundLevel, TerraceTop, Chalk);
    for (const Vec2& corner : Inset(terrace, 1)) works.Place(Prop::Lantern, At(corner, TerraceTop));

    const Polygon plan = Rectangle(ClockTower, Vec2(2 * BayWidth)), head = Inset(plan, -0.3f),
                  belfry = Inset(plan, 0.8f);
    // The storeys' walls start one storey up. Below them the stone base stands out by 0.25, which
    // is why the door panel further down is set 0.29 out: any less than the base and it would be
    // buried.
    Mesh tower = Walls(plan, TerraceTop + StoreyHeight, plan, Shaft, Facades::Street[2]) +
                 Patterned(Sweep(plan, {{0.25f, TerraceTop}, {0.25f, TerraceTop + StoreyHeight, Cream, FootShade}}),
                           Finishes::Ashlar) +
                 Ledge(plan, TerraceTop + StoreyHeight + 0.1f, Chalk, 0.45f) + Slab(head, Shaft, Dial, Cream) +
                 Ledge(head, Shaft, Chalk, 0.35f) + Ledge(head, Dial, Chalk, 0.45f);
    for (const Edge& face : Edges(head))
        tower += Panel(PartOf(face, face.Length() / 2, 5.6f, 0.06f), Shaft + 0.6f, Shaft + 6.2f, {White, SignMaterial},
                       PictureOf(Badge::Clock));
    for (const Vec2& corner : plan) tower += Beam(At(corner, TerraceTop), At(corner, Shaft), 0.6f, Chalk);
    for (const Vec2& corner : belfry) tower += Beam(At(corner, Dial), At(corner, Belfry), 0.6f, Chalk);
    // The bell is 1.5 m high and hangs with its top against the belfry's ceiling.
    tower += Lathe({{0, 0}, {0.9f, 0}, {0.55f, 0.5f}, {0.4f, 1.2f}, {0, 1.5f}}, 8, Gold)
                 .Moved(At(ClockTower, Belfry - 1.5f));
    const Rect doorway{{0.025f, 0.24f}, {0.075f, 0.755f}};
    tower += Panel(PartOf(EdgeOf(plan, 0), BayWidth, 1.7f, 0.29f), TerraceTop, TerraceTop + 2.9f,
                   {White, Fronts::Homes.Name}, doorway);
    works.Draw(tower, Level::Shell);
    works.Build(Patterned(Pyramid(plan, Belfry, Belfry + 8, Verdigris), Finishes::RoofTiles) +
                    Floor(plan, Belfry, {Cream}).InsideOut(),
                Level::Shell);
    // The tower itself is only drawn, so this one solid stands in for it. It ends at Dial, which
    // leaves the belfry open between its posts.
    works.Fill(Inset(plan, -0.15f), TerraceTop, Dial);
    works.Darken(plan, TerraceTop);
}

void BuildCafe(Works& works) {
    const Polygon plan = Rectangle(Cafe, {2 * FrontWidth, 3 * FrontWidth});
    // Sides 0 to 2 take the first row of shops, starting at 0, 3 and 5; side / 3 is 1 only for
    // side 3, which begins the second row.
    constexpr int FirstShops[] = {0, 3, 5, 0};
    for (int side = 0; side < 4; ++side)
        AddFronts(works, EdgeOf(plan, side), Fronts::ShopRows[side / 3], FirstShops[side]);
    works.Fill(plan, GroundLevel, FirstFloor);
    AddStoreys(works, plan, FirstFloor, AboveStoreys(1), Facades::Street[1], Terracotta);
    works.Draw(Ledge(plan, FirstFloor, Chalk), Level::Detail);
    works.Darken(plan);
    // The last two offsets lift a table and its parasol 7.6 m, to the roof, so they must be
    // adjusted if the number of storeys changes.
    for (const Vec3& offset :
         {Vec3(-10.5f, 0, -12), Vec3(-4.5f, 0, -14), Vec3(1, 0, -14.5f), Vec3(-2, 7.6f, -5), Vec3(1, 7.6f, 4)}) {
        works.Place(Prop::CafeTable, At(Cafe, GroundLevel) + offset, offset.x * 20);
        works.Place(Prop::Parasol, At(Cafe, GroundLevel) + offset);
    }
}

/// It frames the boulevard, and is the first thing to swing from.
void BuildArch(Works& works) {
    constexpr int Steps = 18;
    constexpr float HalfSpan = 16, Height = 30, Z = -46;
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= Steps; ++i) {
        // t runs from -1 at one foot to 1 at the other. The thickness is measured from the centre
        // line, so the arch is 1.1 m thick at the crown and 2.3 m at the feet, the same 2.3 that
        // the shadows below use.
        const float t = 2.f * i / Steps - 1, thickness = 0.55f + 0.6f * t * t;
        const Vec3 center(HalfSpan * t, Height * (1 - t * t) - 0.6f, Z);
        // The outward direction is at right angles to the slope of the parabola, so the thickness
        // holds on the steep legs as well as at the crown.
        const Vec3 out = Normalized(Vec3(2 * Height * t, HalfSpan, 0)) * thickness, deep = Forward * thickness * 1.2f;
        rings.push_back({center + out - deep, center + out + deep, center - out + deep, center - out - deep});
    }
    works.Build(Loft(rings, Chalk).Smoothed(40), Level::Shell);
    for (const float side : {-1.f, 1.f}) works.Darken(Rectangle({side * (HalfSpan - 0.2f), Z}, {2.3f, 2.7f}));
}

void Furnish(Works& works) {
    using enum Prop;
    for (const float side : {-1.f, 1.f}) {
        AddPlanter(works, Rectangle({side * 10.5f, -80}, {7, 2.4f}), 0.7f, std::array{FlowerBush, Bush, FlowerBush});
        AddPlanter(works, Rectangle({side * 14, -91}, {10, 4}), 0.45f, std::array{FlowerBush, BlossomTree, Bush});
        AddPlanter(works, Rectangle({side * 30, -46.5f}, {16, 4}), 0.45f,
                   std::array{BlossomTree, FlowerBush, Bush, BlossomTree});
        // Adding 180 turns each bench to face the fountain. The nearest lanterns to the axis, at
        // 35 and 145 degrees, stand about 8.03 m from it, just outside the 16 m strip that
        // BuildPlaza keeps clear.
        for (const float heading : {55.f, 90.f, 125.f})
            works.Place(Bench, Fountain + Toward(side * heading) * 13.4f, side * heading + 180);
        for (const float heading : {35.f, 145.f}) works.Place(Lantern, Fountain + Toward(side * heading) * 14.f);
        works.Place(Bin, Vec2(side * 14.8f, -80));
        for (const float z : {-76.f, -54.f}) works.Place(Flagpole, Vec2(side * 16.8f, z), 60);
    }
    // This planter has no twin, because the metro entrance takes the place opposite. The garage
    // fits between it and the planter at x -14, with 1 m free on one side and 0.5 m on the other.
    AddPlanter(works, Rectangle({-33, -90}, {9, 6}), 0.45f, std::array{LimeTree, FlowerBush});
}

/// The hero's own garage, between the planters on the south side, open to Lantern Street: a door that a van drives
/// through, and room inside for the longest car.
void BuildLockup(Works& works) {
    constexpr Vec2 Size(8, 7);
    constexpr float Wall = 0.3f, DoorWidth = 3.6f, DoorTop = GroundLevel + 2.8f, Eaves = GroundLevel + 3.6f;
    const Polygon hall = Rectangle(Lockup, Size, 180);
    // The outline is turned by 180 degrees, so edge 2 is the front, and the three closed sides are
    // built here. Walls grow inward from the outline, which keeps the outer size at 8 by 7.
    for (const int side : {3, 0, 1})
        works.Raise(Beside(EdgeOf(hall, side), -Wall, 0), GroundLevel, Eaves, Terracotta, Level::Shell);
    const Edge front = EdgeOf(hall, 2);
    // What the door leaves is shared by two piers: (8 - 3.6) / 2 is 2.2 m each, centred at 1.1 and
    // 6.9 along the front.
    const float pier = (Size.x - DoorWidth) / 2;
    for (const float along : {pier / 2, Size.x - pier / 2})
        works.Raise(Beside(PartOf(front, along, pier), -Wall, 0), GroundLevel, Eaves, Terracotta, Level::Shell);
    works.Raise(Beside(PartOf(front, Size.x / 2, DoorWidth), -Wall, 0), DoorTop, Eaves, Chalk, Level::Shell);
    // The door is rolled up under the lintel.
    works.Draw(Slab(Beside(PartOf(front, Size.x / 2, DoorWidth), -Wall - 0.45f, -Wall), DoorTop - 0.4f, DoorTop, Teal),
               Level::Detail);
    AddFlatRoof(works, hall, Eaves, Chalk, Steel);
    // The ceiling is turned to be seen from below and lies 0.01 under the eaves, clear of the
    // roof's own plane; the lamp hangs a little lower again.
    works.Draw(Floor(Inset(hall, Wall), Eaves - 0.01f, {Concrete}).InsideOut(), Level::Shell);
    works.Draw(Slab(Beside(front, 0, 0.06f), DoorTop + 0.25f, DoorTop + 0.5f, Gold), Level::Trim);
    for (const float along : {pier / 2, Size.x - pier / 2}) works.Place(Prop::Bollard, front.Point(along, 0.6f));
    works.Draw(Painted(Inset(hall, Wall), Slate) +
                   Floor(Rectangle(Lockup, {0.4f, 4}), Eaves - 0.05f, {Chalk, GlowMaterial}).InsideOut(),
               Level::Decal);
    works.Darken(hall);
    // Nothing may stand inside, in the doorway, or on the sidewalk before it.
    works.KeepClear(Inset(hall, -1));
    // Reaches from 1 m inside the front to 6 m outside, and 1 m past the door on either side.
    works.KeepClear(Beside(PartOf(front, Size.x / 2, DoorWidth + 2), -1, 6));
    works.Mark("Lockup", At(Lockup, GroundLevel), 180);
}

}  // namespace

void BuildPlaza(Works& works, const Polygon& land, RandomStream&) {
    Pave(works, land);
    BuildFountain(works);
    BuildClockTower(works);
    BuildCafe(works);
    BuildArch(works);
    Furnish(works);
    BuildMetroEntrance(works, "Metro1", {33, -89}, 270);
    BuildLockup(works);
    works.Mark("Start", At(Start, GroundLevel), 0);
    // The strip covers x -8 to 8 and z -105 to -35, so both the start and the fountain lie in it.
    works.KeepClear(Rectangle({0, -70}, {16, 70}));
}

}  // namespace Art::City
