/*
 * Lays out three kinds of waterside land: a headland with a lighthouse, a marina with jetties and
 * a clubhouse, and meadows with wind turbines. Each builder lays the ground of its land first and
 * then adds structures at fixed map positions, where the y of a Vec2 is the map's z. Headland and
 * meadow scatter their trees last, once the hills, paths and turbines are in place. The random
 * stream is handed on from step to step, so one more draw anywhere changes what comes after it.
 */
#include "art/city/districts/Boats.h"
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

// Repeats weigh an even pick: three of these seven entries are pines.
constexpr std::array ShoreTrees{Prop::Pine,    Prop::Pine, Prop::Pine,      Prop::ShadeTree,
                                Prop::Boulder, Prop::Bush, Prop::FlowerBush};
constexpr std::array HillTrees{Prop::Pine, Prop::Pine, Prop::AmberTree};
constexpr Vec2 WindTurbines[] = {{-386, 112}, {-388, 165}, {-356, 212}}, Knoll(305, -296);

void BuildLighthouse(Works& works, Vec2 center, float foot) {
    constexpr int Stripes = 5;
    constexpr float Height = 30, Taper = 1.7f;
    const Polygon plan = Circle(center, 4.4f, 12);
    std::vector<Step> shaft{{0, foot}};
    // Each band ends a fifth further up and in: i = 1 gives -0.34 m at foot + 6 in Chalk, and i =
    // 5 gives -1.7 m at foot + 30. The gallery's sweep starts from that last step, so the two meet
    // without a gap.
    for (int i = 1; i <= Stripes; ++i)
        shaft.push_back({-Taper * i / Stripes, foot + Height * i / Stripes, i % 2 ? Chalk : Red});
    const float top = foot + Height, gallery = top + 0.9f;
    works.Build(Sweep(plan, shaft).Smoothed() +
                    Sweep(plan, {{-Taper, top},
                                 {-0.2f, gallery, Navy},
                                 {-2.3f, gallery, Concrete},
                                 {-2.3f, gallery + 1, Navy},
                                 {-2.3f, gallery + 3.6f, Gold},
                                 {-1.6f, gallery + 3.6f, Navy}}) +
                    Pyramid(Inset(plan, 1.6f), gallery + 3.6f, gallery + 6.4f, Red),
                Level::Shell);
    Mesh details = Panel(PartOf(EdgeOf(plan, 10), EdgeOf(plan, 10).Length() / 2, 1.3f, 0.03f), foot, foot + 2.4f, Navy);
    // The railing stands 0.1 m within the gallery's lip, which is 0.2 m inside the plan.
    for (const Edge& edge : Edges(Inset(plan, 0.3f))) details += Lattice(edge, gallery, 1, {Chalk, RailingMaterial});
    works.Draw(details, Level::Trim);
    works.Darken(plan, foot);
}

void BuildWindTurbine(Works& works, Vec2 spot) {
    constexpr float Hub = 40;
    const Mesh blade = Lathe({{0.35f, 0}, {1.1f, 4}, {0.15f, 19}}, 4, Chalk).Scaled({1, 1, 0.3f});
    // The head is modelled round the origin, facing along z, and only lifted to the hub and turned
    // when it is placed.
    Mesh head =
        Rod({0, 0, -3}, {0, 0, 1.6f}, 0.9f, 1.2f, 6, Chalk) + Rod({0, 0, 1.6f}, {0, 0, 3.6f}, 1.2f, 0.3f, 6, Coral);
    // The spot's own coordinate turns the rotor, so that the turbines do not stand in step: 112,
    // 165 and 212 come to 112, 45 and 92 degrees within a third of a turn.
    for (const float roll : {0.f, 120.f, 240.f}) head += blade.Turned(0, 0, roll + spot.y).Moved({0, 0, 2.2f});
    const Polygon foot = Circle(spot, 1.5f, 8);
    works.Build(Sweep(foot, {{0, GroundLevel}, {-0.1f, 4, Mint, FootShade}, {-0.75f, Hub, Chalk}}).Smoothed() +
                    head.Placed(Standing(spot, Hub, 200)),
                Level::Shell);
    works.Darken(foot);
    works.KeepClear(foot);
}

void BuildJetty(Works& works, const Edge& line, RandomStream& random) {
    const Polygon deck = Beside(line, -1.5f, 1.5f);
    Mesh jetty = Floor(deck, GroundLevel, Finishes::Planks) + Band(deck, -0.3f, Leather, deck, GroundLevel, Wood);
    works.Fill(deck, -0.3f, GroundLevel);
    for (const float along : Spread(line.Length(), 12)) {
        for (const float side : {-1.f, 1.f}) {
            // The deck ends 1.5 m from the line, so a pile 0.35 m thick at 1.6 m straddles its
            // edge.
            const Vec2 pile = line.Point(along + 5, side * 1.6f);
            jetty += Prism(Rectangle(pile, Vec2(0.35f)), -3, 0.8f, Leather);
            // The colour is drawn only for a berth that is taken, so this chance also decides how
            // far the stream advances.
            if (random.Chance(0.7f))
                MoorYacht(works, line.Point(along, side * 4), Heading(line.Direction()),
                          random.Pick(std::array{Coral, Teal, Gold, Denim}));
        }
    }
    works.Draw(jetty, Level::Trim);
}

}  // namespace

void BuildHeadland(Works& works, const Polygon& land, RandomStream& random) {
    constexpr Vec2 Lighthouse(-376, -346);
    constexpr float HillHeight = 7;
    works.Lay(Floor(land, GroundLevel, Finishes::Lawn));
    RaiseHill(works, Lighthouse, 31, HillHeight);
    // The foot has to match the height of the hill raised just before, hence the shared constant.
    BuildLighthouse(works, Lighthouse, GroundLevel + HillHeight);
    const Polygon path = Beside({{-276, -246.5f}, {-356, -326}}, -1.6f, 1.6f);
    works.Draw(Floor(path, GroundLevel + DecalLift, Finishes::Gravel), Level::Marking);
    // A negative inset widens: the 3.2 m path claims 3 m more on either side. This has to come
    // before the scattering below.
    works.KeepClear(Inset(path, -3));
    RaiseHill(works, {-334, -236}, 24, 6, HillTrees);
    RaiseHill(works, {-296, -303}, 19, 4, HillTrees);
    Scatter(works, land, ShoreTrees, 10, random);
}

void BuildMarina(Works& works, const Polygon& land, RandomStream& random) {
    constexpr float QuayX = -398;
    works.Lay(Floor(land, GroundLevel, Finishes::Paving));
    for (const float z : {8.f, 34.f}) BuildJetty(works, {{QuayX, z}, {QuayX - 38, z}}, random);
    // The edge runs toward smaller z because the water must lie on its right. With the ends
    // swapped, the ramp would run inland.
    BuildSlipway(works, {{QuayX, -18}, {QuayX, -28}});
    // These leave out the slipway, from -28 to -18, and the jetties, 1.5 m either side of 8 and
    // 34.
    for (const float z : {-36.f, -12.f, 0.f, 21.f, 44.f}) works.Place(Prop::Bollard, Vec2(QuayX + 0.8f, z));

    const Polygon clubhouse = Rectangle({-384, -2}, {9.6f, 16});
    AddGroundFloor(works, clubhouse, Fronts::Homes, random);
    works.Draw(Walls(clubhouse, FirstFloor, clubhouse, AboveStoreys(1), Facades::Cottages[2]), Level::Shell);
    works.Fill(clubhouse, FirstFloor, AboveStoreys(1) + 0.2f);
    AddPitchedRoof(works, clubhouse, AboveStoreys(1), {2.6f, true, Denim});
    for (const int side : {0, 1, 3})
        works.Draw(Signboard(EdgeOf(clubhouse, side), FirstFloor - 0.7f, 9, Nameplate::Marina), Level::Trim);
    for (const float z : {14.f, 20.f, 26.f}) {
        works.Place(Prop::CafeTable, Vec2(-386, z), z * 9);
        works.Place(Prop::Parasol, Vec2(-386, z));
    }
    // Level with the middle of the slipway, 10 m in from the quay.
    works.Mark("Port2", {-388, GroundLevel, -23}, 90);
}

void BuildMeadow(Works& works, const Polygon& land, RandomStream& random) {
    works.Lay(Floor(land, GroundLevel, Finishes::Lawn));
    // The positions are shared by all meadows, and each one builds just those that fall on its own
    // land. A meadow that holds none of them gets lawn and scattered plants alone.
    for (const Vec2& spot : WindTurbines) {
        if (Contains(land, spot)) BuildWindTurbine(works, spot);
    }
    if (Contains(land, Knoll)) RaiseHill(works, Knoll, 27, 8, HillTrees);
    Scatter(works, land, ShoreTrees, 10, random);
}

}  // namespace Art::City
