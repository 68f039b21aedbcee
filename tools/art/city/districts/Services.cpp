/*
 * Builds the hospital, the police station and the garage with its pumps. Each public function lays
 * its land, raises the building on it, adds signs and planting, keeps the approaches clear and
 * marks a named spot in front. Canopies, emblems and pumps come from the local helpers. The
 * hospital faces along edge 0 of its outline, the other two along edge 2, and their signs and
 * marks depend on that choice.
 */
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

/// A slab on two posts in front of a wall, with a name on its edge.
void AddCanopy(Works& works, const Edge& wall, float reach, Color color, Nameplate name) {
    constexpr float Bottom = FirstFloor - 0.3f, Top = FirstFloor + 0.3f;
    // Corners 0 and 1, and the edge between them, are taken as the side away from the wall: the
    // posts and the name both go there.
    const Polygon plan = Beside(wall, 0, reach);
    works.Build(Slab(plan, Bottom, Top, color), Level::Trim);
    for (const int corner : {0, 1})
        works.Raise(Rectangle(Inset(plan, 0.6f)[corner], Vec2(0.5f)), GroundLevel, Bottom, Chalk, Level::Trim);
    works.Draw(Signboard(EdgeOf(plan, 0), Bottom, wall.Length() * 0.8f, name), Level::Trim);
    // Twelve metres beyond the canopy stay free too, so the hospital's reach of 8 clears 20 m from
    // the wall.
    works.KeepClear(Beside(wall, 0, reach + 12));
}

Mesh Emblem(const Edge& wall, float bottom, float size, Badge badge) {
    // The picture stays square: size sets the width along the wall, centred, and also the height
    // above bottom.
    return Signboard(PartOf(wall, wall.Length() / 2, size), bottom, bottom + size, PictureOf(badge), 0.4f, Chalk);
}

void BuildPumps(Works& works, Vec2 center) {
    constexpr float Roof = 5;
    const Polygon plan = Rectangle(center, {17, 11});
    // The roof is put together from an underside turned to face down, a rim in two colours and a
    // top. The first entry of the sweep only says where the rim starts, so it has no colour.
    works.Build(Floor(plan, Roof, {Chalk}).InsideOut() +
                    Sweep(plan, {{0, Roof}, {0, Roof + 0.35f, Teal}, {0, Roof + 1, Gold}}) +
                    Floor(plan, Roof + 1, {Concrete}),
                Level::Shell);
    for (const float x : {-4.5f, 4.5f}) {
        works.Raise(Rectangle(center + Vec2(x, 0), Vec2(0.5f)), GroundLevel, Roof, Chalk, Level::Trim);
        for (const float z : {-2.f, 2.f}) {
            const Polygon pump = Rectangle(center + Vec2(x, z), {0.6f, 1});
            works.Draw(
                Sweep(pump, {{0, GroundLevel}, {0, 1.1f, Red, FootShade}, {0, 1.5f, Charcoal}, {0, 1.8f, Chalk}}) +
                    Floor(pump, 1.8f, {Red}),
                Level::Trim);
            // The pump above is only drawn, so its solid is added separately, up to the same 1.8.
            works.Fill(pump, GroundLevel, 1.8f);
        }
    }
    // Grows the roof's outline by 10 m on every side, to 37 by 31, to leave room to drive in and
    // turn.
    works.KeepClear(Inset(plan, -10));
}

}  // namespace

void BuildHospital(Works& works, const Polygon& land, RandomStream& random) {
    constexpr float Top = AboveStoreys(9), WingTop = AboveStoreys(4);
    const Polygon ward = Rectangle({160, 180}, {29, 26});
    works.Lay(Floor(land, GroundLevel, Finishes::Paving));
    AddGroundFloor(works, ward, Fronts::Lobbies, random);
    AddStoreys(works, ward, FirstFloor, Top, Facades::WhiteRibbon, Steel);
    for (const float side : {-1.f, 1.f}) {
        // The offset of 24 is half the ward plus half a wing, 14.5 + 9.5, so the walls touch
        // without overlapping. The wings' fronts stand 12 m ahead of the ward's, and the entrance
        // lies in the court between them.
        const Polygon wing = Rectangle({160 + side * 24, 176}, {19, 42});
        AddGroundFloor(works, wing, Fronts::Homes, random);
        AddStoreys(works, wing, FirstFloor, WingTop, Facades::WhiteGrid, Mint);
        AddRoofClutter(works, wing, WingTop, Chalk, random);
        AddPlanter(works, Rectangle({160 + side * 21, 146}, {14, 4}), 0.5f,
                   std::array{Prop::BlossomTree, Prop::FlowerBush, Prop::LimeTree});
    }
    const Edge front = EdgeOf(ward, 0);
    Mesh signs = Signboard(front, WingTop - 3, 26, Nameplate::Hospital);
    // The emblems are 8 m high from 9 m below the top, which leaves 1 m of wall above them.
    for (const Edge& wall : Edges(ward)) signs += Emblem(wall, Top - 9, 8, Badge::Cross);
    works.Draw(signs, Level::Shell);
    PaintHelipad(works, Centroid(ward), Top);
    AddCanopy(works, PartOf(front, front.Length() / 2, 14), 8, Chalk, Nameplate::Emergency);
    works.Mark("Hospital", {160, GroundLevel, 151}, 180);
}

void BuildPolice(Works& works, const Polygon& land, RandomStream& random) {
    constexpr float Top = AboveStoreys(3);
    const Polygon station = Rectangle({-146, -69}, {38.4f, 25.6f}), tower = Rectangle({-146, -66}, {12.8f, 12.8f});
    const Polygon yard = Rectangle({-180, -69}, {20, 50});
    // The yard is cut out of the paving and filled with tarmac at the same height, so the two
    // never lie over each other.
    works.Lay(Floor(land, GroundLevel, Finishes::Paving, {yard}) + Floor(yard, GroundLevel, Finishes::Tarmac));
    AddGroundFloor(works, station, Fronts::Lobbies, random);
    AddStoreys(works, station, FirstFloor, Top, Facades::NavyGrid, Concrete);
    // The tower starts on the station's roof at Top, not on the ground, and so has no ground floor
    // of its own.
    AddStoreys(works, tower, Top, AboveStoreys(6), Facades::WhiteGrid, Steel);
    works.Draw(Ledge(station, FirstFloor, Chalk), Level::Detail);
    for (const Edge& wall : Edges(tower)) works.Draw(Emblem(wall, Top + 2, 6.4f, Badge::Shield), Level::Shell);
    works.Place(Prop::Aerial, At(Centroid(tower), AboveStoreys(6)), 0, 2.5f);
    // The clutter is kept to a strip behind the tower, up to z -73.5, while the tower's wall is at
    // -72.4. Given the whole roof, it could end up inside the tower.
    AddRoofClutter(works, Rectangle({-146, -77.5f}, {38, 8}), Top, Chalk, random);

    const Edge front = EdgeOf(station, 2);
    AddCanopy(works, PartOf(front, front.Length() / 2, 13), 5, Navy, Nameplate::Police);
    for (const float side : {-1.f, 1.f})
        AddPlanter(works, Rectangle({-146 + side * 14, -49}, {9, 3.5f}), 0.5f,
                   std::array{Prop::Bush, Prop::Poplar, Prop::Bush});
    PaintParking(works, {{-189, -92}, {-189, -50}});
    works.KeepClear(Inset(yard, -8));
    works.Mark("PoliceStation", {-146, GroundLevel, -47}, 0);
}

void BuildGarage(Works& works, const Polygon& land, RandomStream& random) {
    constexpr float Lintel = 5, Top = 7.5f;
    const Polygon hall = Rectangle({240, -76}, {16, 18});
    works.Lay(Floor(land, GroundLevel, Finishes::Slabs));

    // The hall is open to the north, to be driven into.
    for (const int side : {3, 0, 1}) {
        const Polygon wall = Beside(EdgeOf(hall, side), -0.5f, 0);
        works.Draw(Patterned(Prism(wall, GroundLevel, Lintel, side == 0 ? Slate : Steel), Finishes::Ribbed),
                   Level::Shell);
        works.Fill(wall, GroundLevel, Lintel);
        works.Darken(wall);
    }
    works.Draw(Band(hall, Lintel, Chalk, hall, Top, Chalk) + Floor(hall, Lintel, {Steel}).InsideOut() +
                   Signboard(EdgeOf(hall, 2), Lintel + 0.2f, 15, Nameplate::Garage),
               Level::Shell);
    // The solid part over the hall begins at Lintel, which leaves 5 m of headroom below.
    works.Fill(hall, Lintel, Top);
    AddFlatRoof(works, hall, Top, Gold, Steel);
    // The edge runs from high x to low x, against the direction of the hall's own edge 0, so that
    // its outward side, and the emblem on it, faces into the hall.
    const Edge backWall{{247.5f, -84.5f}, {232.5f, -84.5f}};
    works.Draw(
        Emblem(backWall, 1.6f, 2.6f, Badge::Wrench) + Painted(Inset(hall, 0.5f), Slate, GroundLevel - DecalLift / 2),
        Level::Trim);
    for (const float x : {233.5f, 246.5f}) {
        works.Place(Prop::Crate, Vec2(x, -83));
        works.Place(Prop::Barrel, Vec2(x, -80));
        works.Draw(
            Floor(Rectangle({Lerp(x, 240, 0.5f), -76}, {0.5f, 12}), Lintel - 0.05f, {Chalk, GlowMaterial}).InsideOut(),
            Level::Decal);
    }
    BuildPumps(works, {260, -54});
    // The two lines run 3 m either side of the hall's middle at x 240, from 12 m outside the
    // opening almost to the back wall.
    for (const float x : {237.f, 243.f}) works.Draw(PaintedLine({{x, -83}, {x, -55}}, 0.25f, Gold), Level::Marking);

    for (const float side : {-1.f, 1.f}) {
        // The offset of 17.6 less half of 19.2 is 8, half the hall's width, so the workshops stand
        // flush against it.
        const Polygon workshop = Rectangle({240 + side * 17.6f, -78}, {19.2f, 20});
        AddGroundFloor(works, workshop, Fronts::Sheds, random);
        AddFlatRoof(works, workshop, FirstFloor, Teal, Concrete);
        AddRoofClutter(works, workshop, FirstFloor, Teal, random);
        for (const float z : {-65.f, -62.f, -59.f}) works.Place(Prop::Cone, Vec2(240 + side * 6, z));
        works.Place(Prop::Barrel, Vec2(240 + side * 9.5f, -67));
    }
    const Polygon pylon = Rectangle({226, -45}, Vec2(3));
    works.Raise(Inset(pylon, 1.1f), GroundLevel, 9, Chalk, Level::Shell);
    works.Build(Slab(pylon, 9, 12, Gold), Level::Shell);
    // Badges 2.8 high start 0.1 above the bottom of the 3 m box, which leaves an even margin all
    // round.
    for (const Edge& face : Edges(pylon)) works.Draw(Emblem(face, 9.1f, 2.8f, Badge::Wrench), Level::Trim);
    PaintParking(works, {{228, -66}, {208, -66}});
    AddPlanter(works, Rectangle({208, -46}, {22, 4}), 0.45f,
               std::array{Prop::Palm, Prop::Bush, Prop::Palm, Prop::FlowerBush});
    // Covers x 230 to 250 and z -68 to -32: the way from the street to the opening, with the
    // marked spot at z -60 in it.
    works.KeepClear(Rectangle({240, -50}, {20, 36}));
    works.Mark("Garage", {240, GroundLevel, -60}, 0);
}

}  // namespace Art::City
