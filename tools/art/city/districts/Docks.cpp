/*
 * Builds the port and the smaller warehouse blocks. BuildDocks works in fixed map coordinates,
 * with the waterside parts measured from QuayX, so its yards, lanes, gateways and fence have to be
 * kept in step by hand. BuildWarehouses instead places everything from the middle of whatever land
 * it gets. Both draw on the same helpers for stacks and loose cargo, and pass one random stream
 * through them, so adding or moving a draw changes what follows it.
 */
#include "art/city/districts/Boats.h"
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

// The x of the quay's edge. Cranes, their rails, bollards and the freighter are offsets from it:
// the ship's centre is 14 out and its hull 11 to a side, which leaves 3 units of water.
constexpr float QuayX = 395;
constexpr std::array ShedColors{Color::Hex(0x5f9fb5), Color::Hex(0xd0705a), Color::Hex(0xe8bd62), Color::Hex(0x7fb59a)};

/// A gantry whose boom reaches east over the water.
void BuildCrane(Works& works, Vec2 center, Color color) {
    constexpr float Boom = 32, Peak = 48, Half = 6;
    // Holds just the side at positive z. Cross beams start at z = 0, where they meet their mirror
    // image once the half is flipped below.
    Mesh half;
    for (const float x : {-8.f, 8.f}) {
        half += Beam({x, 0, Half}, {x, Boom, Half}, 1.3f, color) + Cuboid({x, 0, Half}, {2, 1.3f, 4}, Charcoal);
        for (const float y : {13.f, Boom - 0.7f}) half += Beam({x, y, 0}, {x, y, Half}, 1.1f, color);
    }
    half += Beam({-8, 13, Half}, {8, 13, Half}, 1.1f, color) + Beam({-8, 13, Half}, {8, Boom - 1, Half}, 0.7f, color) +
            Beam({-8, Boom - 0.7f, Half}, {8, Boom - 0.7f, Half}, 1.1f, color) +
            Beam({8, Boom, Half}, {6, Peak, 0}, 0.8f, color);
    // The boom spans x from -20 to 46. With the crane 11 behind the quay's edge it reaches 35
    // beyond it, past the freighter's far side at 25.
    Mesh crane = half + half.Scaled({1, 1, -1}) + Box({13, Boom + 0.8f, 0}, {66, 1.8f, 3.4f}, Chalk) +
                 Box({-12, Boom + 3.7f, 0}, {10, 4, 6}, color) + Box({22, Boom - 1.5f, 0}, {3.4f, 2.8f, 3}, Glass);
    const Vec3 foot = At(center, GroundLevel);
    works.Build(crane.Moved(foot), Level::Shell);

    // The lifting frame hangs at 22 over the ship, which is clear of the deck cargo: even four
    // containers on a deck at 6 reach 16.4.
    Mesh cables = Box({28, 22, 0}, {2.6f, 0.6f, 12}, Gold);
    for (const float x : {-18.f, 25.f, 44.f}) cables += Beam({6, Peak, 0}, {x, Boom + 1.6f, 0}, 0.25f, Chalk, 3);
    for (const float z : {-1.4f, 1.4f}) cables += Beam({28, Boom, z}, {28, 22, 2 * z}, 0.12f, Charcoal, 3);
    works.Draw(cables.Moved(foot), Level::Trim);
}

// `corner` is the centre of the first stack, not the outer corner of the yard. Columns then grow
// east and rows north.
void StackYard(Works& works, Vec2 corner, int columns, int rows, RandomStream& random) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            StackContainers(works, At(corner + Vec2(column * 2.9f, row * 12.6f), GroundLevel), random.Range(1, 4),
                            random);
    }
    // The last column and row have no gap after them, so one gap is taken off. Four columns give 4
    // * 2.9 - 0.3 = 11.3.
    const Vec2 size(columns * 2.9f - 0.3f, rows * 12.6f - 0.6f);
    // Half the difference between yard and container leads from the first stack's centre to the
    // yard's: (11.3 - 2.6) / 2 = 4.35 for four columns.
    works.Darken(Rectangle(corner + (size - OnMap(ContainerSize)) / 2.f, size));
}

void StrewCargo(Works& works, Vec2 spot, RandomStream& random) {
    works.Place(Prop::Crate, spot, random.Range(0, 6) * 15);
    works.Place(Prop::Crate, spot + Vec2(1.9f, 0.4f), random.Range(0, 6) * 15);
    for (const Vec2& offset : {Vec2(0.3f, 1.7f), Vec2(1.1f, 2), Vec2(-1.5f, 0.5f)})
        works.Place(Prop::Barrel, spot + offset);
}

void BuildSilos(Works& works, Vec2 first) {
    for (int i = 0; i < 3; ++i) {
        const Polygon plan = Circle(first + Vec2(i * 13, 0), 6, 12);
        // The wall is smoothed before the roof is added, so the rim between them stays a crisp
        // edge.
        works.Build(
            Sweep(plan, {{0, GroundLevel}, {0, 15, Chalk, FootShade}, {0, 17.5f, Coral}, {0, 20, Chalk}}).Smoothed() +
                Pyramid(plan, 20, 22.5f, Steel),
            Level::Shell);
        works.Darken(plan);
    }
}

void BuildGateway(Works& works, const Edge& span, Nameplate name) {
    for (const Vec2& post : {span.From, span.To})
        works.Raise(Rectangle(post, Vec2(0.8f)), GroundLevel, 8, Gold, Level::Trim);
    // Posts are 0.8 wide and centred on the ends of the span, so the board is 0.8 shorter to fit
    // between them.
    works.Draw(Signboard(span, 6.2f, span.Length() - 0.8f, name), Level::Trim);
    works.KeepClear(Beside(span, -4, 10));
}

}  // namespace

void BuildDocks(Works& works, const Polygon& land, RandomStream& random) {
    works.Lay(Floor(land, GroundLevel, Finishes::Slabs));
    for (const float z : {-25.f, 20.f, 70.f}) BuildCrane(works, {QuayX - 11, z}, z == 20 ? Gold : Coral);
    // These lines lie under the crane's legs, which stand 8 to either side of QuayX - 11. Change
    // them together.
    for (const float x : {QuayX - 19, QuayX - 3})
        works.Draw(PaintedLine({{x, -80}, {x, 120}}, 0.4f, Slate), Level::Marking);
    works.Draw(PaintedLine({{QuayX - 25, -80}, {QuayX - 25, 120}}, 0.3f, Gold), Level::Marking);
    for (const float z : Spread(210, 14)) works.Place(Prop::Bollard, Vec2(QuayX - 0.8f, z - 85));
    MoorFreighter(works, {QuayX + 14, 22}, random);

    for (const float z : {-72.f, -8.f, 28.f, 72.f}) {
        // Even eight columns from x = 310 end at 331.6, before the next yard begins at 340.7. The
        // floodlights at 336 stand in that lane.
        for (const float x : {310.f, 342.f}) StackYard(works, {x, z}, random.Range(4, 8), 2, random);
        StrewCargo(works, {366, z + 4}, random);
    }
    BuildWarehouse(works, Rectangle({322, -185}, {26, 51.2f}), ShedColors[0], random);
    BuildWarehouse(works, Rectangle({368, -198}, {38.4f, 24}), ShedColors[1], random);
    BuildSilos(works, {335, 116});
    StrewCargo(works, {348, -170}, random);
    StrewCargo(works, {318, -132}, random);

    for (const float z : {-150.f, -84.f, -38.f, 14.f, 60.f, 104.f})
        works.Place(Prop::Floodlight, Vec2(z < -100 ? 345 : 336, z), 90);
    for (const float z : Spread(340, 9)) {
        const Vec2 spot(298, z - 215);
        // Leaves the fence open at both gateways. They are 16 wide around z = -30 and -105, and 11
        // is half of that plus 3 to spare.
        if (std::abs(spot.y + 30) > 11 && std::abs(spot.y + 105) > 11) works.Place(Prop::Barrier, spot, 90);
    }
    for (const float z : {-36.f, -24.f})
        works.Draw(PaintedLine({{300, z}, {QuayX - 25, z}}, 0.3f, Gold), Level::Marking);
    StackYard(works, {358, -168}, 9, 1, random);
    BuildGateway(works, {{299, -22}, {299, -38}}, Nameplate::Port);
    BuildGateway(works, {{299, -97}, {299, -113}}, Nameplate::Port);
    BuildSlipway(works, {{335, -121}, {335, -109}});
    MoorYacht(works, {375, -132}, 90, Red);
    works.Mark("Port1", {326, GroundLevel, -115}, 270);
}

void BuildWarehouses(Works& works, const Polygon& land, RandomStream& random) {
    works.Lay(Floor(land, GroundLevel, Finishes::Slabs.Tinted(Color::Hex(0xb9b2aa))));
    const Vec2 center = Centroid(land) + Vec2(3, 0);
    // The second shed and its cargo mirror the first through the centre. Sheds 19.2 deep at 15 to
    // either side leave a yard 10.8 wide between them.
    for (const float side : {-1.f, 1.f}) {
        const Vec2 spot = center + Vec2(side * 3, side * 15);
        BuildWarehouse(works, Rectangle(spot, {side > 0 ? 38.4f : 44.8f, 19.2f}), random.Pick(ShedColors), random);
        StrewCargo(works, center + Vec2(side * 14, side * 2), random);
    }
    // Trees screen the yard from the town on its west side.
    const Edge west = std::ranges::min(Edges(land), {}, [](const Edge& edge) { return edge.Middle().x; });
    for (const float along : {0.15f, 0.85f})
        AddPlanter(works, Beside(PartOf(west, west.Length() * along, 12), -3.2f, -0.4f), 0.45f,
                   std::array{Prop::Poplar, Prop::Bush, Prop::Poplar});
    works.Place(Prop::Floodlight, center + Vec2(24, 0));
    StackContainers(works, At(center + Vec2(25, -15), GroundLevel), 2, random);
}

}  // namespace Art::City
