/*
 * Lays out the park: nested floors of lawn and gravel first, then the pond, bridge, hill,
 * bandstand and playground that sit on them. The helpers share one Works and reserve their ground
 * in it with KeepClear. Order therefore matters: the walk is furnished after the paths, pond and
 * bridge are reserved, and trees are scattered last, over the whole land, wherever nothing has
 * claimed the ground.
 */
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"
#include "art/city/ground/Sea.h"

namespace Art::City {

namespace {

// Both the hill and the bandstand are centred here, and the bandstand adds HillHeight to find its
// floor, so the two can only move together.
constexpr Vec2 Hill(-168, 18);
constexpr float HillHeight = 4, PathWidth = 3.5f;

/// As deep as the sea is high, so that one body of water serves both.
void DigPond(Works& works, const Polygon& bank) {
    constexpr float Bottom = WaterLevel - 1;
    // The ground falls in two slopes, from the bank at ground level to the shore at water level,
    // then to the bed. The bank must be the same polygon that BuildPark cuts out of the green, or
    // a gap opens around the pond.
    const Polygon shore = Scaled(bank, 0.74f), bed = Scaled(bank, 0.45f);
    works.Lay(Patterned(Band(bank, GroundLevel, Finishes::Lawn.Tint, shore, WaterLevel, Sand), Finishes::Lawn));
    works.Terrain += Band(shore, WaterLevel, Sand, bed, Bottom, Sand) + Floor(bed, Bottom, {});
    works.Draw(Floor(shore, WaterLevel, {Lerp(Shallows, Glass, 0.4f), WaterMaterial, 25}), Level::Ground);
    works.KeepClear(bank);
    // Every third corner gets a boulder, and the size cycles with the index: corners 0, 3, 6 and 9
    // give 0.9, 1.8, 1.5 and 1.2.
    for (size_t i = 0; i < shore.size(); i += 3)
        works.Place(Prop::Boulder, At(shore[i], WaterLevel), i * 45, 0.9f + i % 4 * 0.3f);
}

void BuildBridge(Works& works, const Edge& span) {
    constexpr int Steps = 10;
    constexpr float HalfWidth = 1.7f, Rise = 2.2f, Stringer = 0.45f;
    const Vec3 across = At(span.Outward(), 0) * HalfWidth, below = Down * Stringer;
    // Half a sine wave: both ends meet the ground, and the middle, at step 5 of 10, stands 2.2 m
    // above it.
    const auto point = [&](int i) {
        const float t = static_cast<float>(i) / Steps;
        return At(Lerp(span.From, span.To, t), GroundLevel + Rise * std::sin(Pi * t));
    };
    Mesh deck, rails;
    for (int i = 0; i < Steps; ++i) {
        deck += Quad(point(i) - across, point(i + 1) - across, point(i + 1) + across, point(i) + across,
                     Finishes::Planks.Tint);
        for (const Vec3& side : {across, -across}) {
            const Vec3 from = point(i) + side, to = point(i + 1) + side;
            // The deck rests on a deep beam along each side, so that from the bank the bridge looks solid.
            rails += Beam(from + Up, to + Up, 0.14f, Red, 3) + Beam(from, to, 0.3f, Red, 3) +
                     Beam(from, from + Up, 0.12f, Red, 3) + TwoSided(Quad(from, to, to + below, from + below, Red));
            // The visible rail is thin beams, but Structures receives a full panel 1 m high,
            // two-sided so that it counts from the deck and from outside.
            works.Structures += TwoSided(Quad(from, from + Up, to + Up, to, White));
        }
    }
    works.Terrain += deck;
    works.Draw(TwoSided(Patterned(deck, Finishes::Planks)) + rails, Level::Trim);
    // Four metres beyond each end stay free as well, so that nothing is planted where the bridge
    // is entered.
    works.KeepClear(Beside({span.Point(-4), span.Point(span.Length() + 4)}, -2, 2));
}

void BuildBandstand(Works& works) {
    constexpr float Foot = GroundLevel + HillHeight, Eaves = Foot + 4;
    // RaiseHill makes the level top a third as wide as the foot, so a hill of radius 24 leaves a
    // radius of 8. The posts at 5 and the eaves, 0.8 further out, fit on it; a smaller hill may
    // not carry them.
    const Polygon plan = Circle(Hill, 5, 8), roof = Inset(plan, -0.8f);
    Mesh posts = Painted(Inset(plan, -0.5f), Cream, Foot);
    for (const Vec2& corner : plan) {
        posts += Beam(At(corner, Foot), At(corner, Eaves), 0.3f, Chalk);
        works.Fill(Rectangle(corner, Vec2(0.3f)), Foot, Eaves);
    }
    works.Draw(posts, Level::Trim);
    // Sweep counts offsets outward and Inset counts them inward, so -3.4 in the one and 3.4 in the
    // other name the same outline, where the pyramid takes over from the lower roof.
    works.Build(Floor(roof, Eaves, {Cream}).InsideOut() +
                    Sweep(roof, {{0, Eaves}, {0, Eaves + 0.4f, Chalk}, {-3.4f, Eaves + 1.9f, Coral}}) +
                    Pyramid(Inset(roof, 3.4f), Eaves + 1.9f, Eaves + 4.4f, Coral),
                Level::Shell);
}

void BuildPlayground(Works& works, Vec2 center) {
    const Polygon pit = Circle(center, 6, 12);
    works.Draw(Floor(pit, GroundLevel + DecalLift, Finishes::Dunes), Level::Marking);
    works.KeepClear(pit);
    // Only the half of the swing at positive x is modelled. The crossbar starts at x 0 exactly, so
    // that it joins its mirror image without a gap or an overlap.
    Mesh half = Beam({0, 2.6f, 0}, {1.8f, 2.6f, 0}, 0.12f, Teal) + Box({0.8f, 0.55f, 0}, {0.6f, 0.06f, 0.3f}, Red);
    for (const float z : {-1.f, 1.f}) half += Beam({2, 0, z}, {1.8f, 2.6f, 0}, 0.12f, Teal);
    for (const float x : {0.55f, 1.05f}) half += Beam({x, 0.55f, 0}, {x, 2.6f, 0}, 0.03f, Steel, 3);
    const Polygon tower = Rectangle({0, 0}, Vec2(1.6f));
    Mesh slide = Prism(tower, 0, 1.4f, Gold) + TwoSided(Pyramid(Inset(tower, -0.2f), 3.5f, 4.3f, Coral)) +
                 TwoSided(Quad({3.6f, 0, -0.4f}, {0.8f, 1.4f, -0.4f}, {0.8f, 1.4f, 0.4f}, {3.6f, 0, 0.4f}, Red));
    for (const Vec2& corner : Inset(tower, 0.06f)) slide += Beam(At(corner, 1.4f), At(corner, 3.6f), 0.1f, Chalk, 3);
    works.Build((Mirror(half).Moved({0, 0, 2.8f}) + slide.Moved({-1.5f, 0, -2})).Moved(At(center, GroundLevel)),
                Level::Trim);
}

void FurnishWalk(Works& works, const Polygon& walk) {
    for (size_t i = 0; i < walk.size(); ++i) {
        const Edge edge = EdgeOf(walk, i);
        const Vec2 spot = edge.Point(edge.Length() / 2, 0.6f);
        // The test must come before this edge is reserved: the spot is 0.6 m from the edge and
        // needs 1 m around it, so the walk's own strip would rule it out. A skipped spot still
        // uses up its turn in the cycle of four.
        if (works.IsClear(spot, 1))
            works.Place(std::array{Prop::Bench, Prop::FlowerBush, Prop::Lantern, Prop::Bush}[i % 4], spot,
                        Heading(-edge.Outward()));
        works.KeepClear(Beside(edge, -PathWidth, 0));
    }
}

}  // namespace

void BuildPark(Works& works, const Polygon& land, RandomStream& random) {
    const Polygon walk = Rounded({{-198, -12}, {-132, -14}, {-136, 50}, {-128, 114}, {-208, 114}, {-216, 55}}, 3);
    const Polygon green = Inset(walk, PathWidth);
    const Polygon pond = Rounded({{-200, 52}, {-170, 60}, {-144, 54}, {-142, 100}, {-170, 94}, {-200, 103}}, 2);
    // Each floor has the next polygon as its hole, so the surfaces never overlap. The hole for the
    // pond stays open until DigPond fills it.
    works.Lay(Floor(land, GroundLevel, Finishes::Lawn, {walk}) + Floor(walk, GroundLevel, Finishes::Gravel, {green}) +
              Floor(green, GroundLevel, Finishes::Lawn, {pond}));
    for (const Edge& path : {Edge{{-121.5f, 50}, {-136, 50}}, Edge{{-166, -18.5f}, {-166, -11}},
                             Edge{{-168, 121}, {-168, 112}}, Edge{{-225.5f, 50}, {-211, 52}}}) {
        works.Draw(Floor(Beside(path, -2, 2), GroundLevel + DecalLift, Finishes::Gravel), Level::Marking);
        works.KeepClear(Beside(path, -2, 2));
    }
    DigPond(works, pond);
    BuildBridge(works, {{-170, 56}, {-170, 98}});
    RaiseHill(works, Hill, 24, HillHeight);
    BuildBandstand(works);
    FurnishWalk(works, walk);
    BuildMetroEntrance(works, "Metro2", {-128, -11}, 180);

    // The posts stand 6 m apart, centred on the path at z 50, and leave 5.2 m between them for a
    // path 4 m wide. The sign starts at 4, where they end.
    const Edge gate{{-122.5f, 47}, {-122.5f, 53}};
    for (const Vec2& post : {gate.From, gate.To})
        works.Raise(Rectangle(post, Vec2(0.8f)), GroundLevel, 4, Brick, Level::Trim);
    works.Draw(Signboard(gate, 4, 7, Nameplate::Park), Level::Trim);
    BuildPlayground(works, {-198, 30});
    for (const Vec2& spot :
         {Vec2(-143, 41), Vec2(-146, -2), Vec2(-188, -2), Vec2(-127, 58), Vec2(-127, 41), Vec2(-185, 45)})
        AddFlowerBed(works, Oval(spot, {3, 3.8f}, 10));
    Scatter(works, land, ParkTrees, 6.5f, random);
}

}  // namespace Art::City
