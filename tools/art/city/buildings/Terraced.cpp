/*
 * Builds one house of a terrace and leaves out what its neighbours cover. BuildTerraced asks
 * HiddenStoreys how far up the row hides a wall, draws the rest, and puts shops or homes at the
 * foot of walls that are bare to the ground. It then fills the whole outline as one block, lets
 * AddRoof finish the top and may hang balconies or an oriel on the front. All choices come from
 * one random stream, so an added or dropped draw changes those that follow.
 */
#include "art/city/buildings/Buildings.h"

namespace Art::City {

namespace {

constexpr std::array TileColors{Finishes::RoofTiles.Tint, Finishes::RoofTiles.Tint, Color::Hex(0xe89560)};
constexpr std::array SlateColors{Color::Hex(0x6f83a6), Color::Hex(0x62ab9f)};
constexpr std::array DeckColors{Color::Hex(0xb9b4b2), Color::Hex(0xa3adbb), Color::Hex(0xd3b79e), Color::Hex(0xcfcabb)};

/// How many storeys of a wall the neighbours hide; negative if even its ground floor shows.
int HiddenStoreys(const Edge& wall, std::span<const Terraced> row) {
    // Probes five spots 5 cm beyond the wall and keeps the lowest answer: next to a three-storey
    // and a five-storey house, the wall counts as hidden up to three. A single bare spot gives -1.
    int hidden = std::numeric_limits<int>::max();
    for (const float share : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
        const Vec2 beyond = wall.Point(wall.Length() * share, 0.05f);
        const auto neighbour =
            std::ranges::find_if(row, [&](const Terraced& other) { return Contains(other.Plot.Outline, beyond); });
        hidden = std::min(hidden, neighbour == row.end() ? -1 : neighbour->Storeys);
    }
    return hidden;
}

Mesh Balcony(const Edge& edge, float floor, Color rail) {
    const Polygon plan = Beside(edge, 0, 0.8f);
    Mesh balcony = Floor(plan, floor, {Chalk}) + Floor(plan, floor - 0.18f, {Cream}).InsideOut();
    // Side 2 lies against the house, so it gets neither panel nor railing.
    for (const int side : {3, 0, 1})
        balcony += Panel(EdgeOf(plan, side), floor - 0.18f, floor, Chalk) +
                   Lattice(EdgeOf(plan, side), floor, 0.9f, {rail, RailingMaterial});
    return balcony;
}

void AddBalconies(Works& works, const Terraced& building, RandomStream& random) {
    const Edge& front = building.Plot.Front;
    // Keeps the balcony centred on whole bays. The middle of an even front falls between two bays,
    // so it spans both; on an odd front it spans the middle bay or all of them.
    const int bays = BaysOf(front), span = bays % 2 == 0 ? 2 : random.Pick(std::array{1, bays});
    const Color rail = random.Chance(0.5f) ? Chalk : Navy;
    const Edge part = PartOf(front, front.Length() / 2, front.Length() * span / bays - 0.6f);
    for (int storey = 1; storey < building.Storeys; ++storey)
        works.Draw(Balcony(part, AboveStoreys(storey) + 0.45f, rail), Level::Detail);
}

/// A bay that juts out over the street from the first floor up.
void AddOriel(Works& works, const Terraced& building) {
    const Edge& front = building.Plot.Front;
    const int bays = BaysOf(front);
    const Polygon plan = Beside(PartOf(front, front.Length() / 2, front.Length() / bays * (2 - bays % 2)), 0, 0.9f);
    const float bottom = AboveStoreys(1), top = AboveStoreys(building.Storeys) - 0.02f;
    works.Draw(Walls(plan, bottom, plan, top, *building.Look) + Floor(plan, top, {Chalk}) +
                   Floor(plan, bottom, {Cream}).InsideOut(),
               Level::Trim);
    works.Fill(plan, bottom, top);
}

void AddRoof(Works& works, const Terraced& building, RandomStream& random) {
    const auto& [outline, front] = building.Plot;
    const float top = AboveStoreys(building.Storeys), choice = random.Value();
    const bool isPlain =
        outline.size() == 4 && std::ranges::all_of(Edges(outline), [](Edge e) { return e.Length() > 6; });
    // One draw decides among all three roofs. Up to four storeys, plain houses get 30% pitched and
    // 22% mansard roofs; above that the first test fails and mansards take the whole 52%.
    if (isPlain && choice < 0.3f && building.Storeys <= 4) {
        AddPitchedRoof(works, outline, top, {3, true, random.Pick(TileColors)});
    } else if (isPlain && choice < 0.52f) {
        AddMansardRoof(works, outline, front, top, random.Pick(SlateColors));
        AddRoofClutter(works, Inset(outline, 1.3f), top + 3, building.Look->Wall, random);
    } else {
        AddFlatRoof(works, outline, top, building.Look->Trim, random.Pick(DeckColors));
        const bool advertises = isPlain && front.Length() > 11 && random.Chance(0.2f);
        if (advertises)
            AddBillboard(works, PartOf(front, front.Length() / 2, 9, -1.2f), top, 1.6f, random.Range(0, PosterCount));
        // The billboard stands 1.2 m behind the front, so clutter keeps to the part more than 3 m
        // behind it.
        const Polygon free = advertises ? Clipped(outline, front.Point(0, -3), -front.Outward()) : outline;
        AddRoofClutter(works, free, top, building.Look->Wall, random);
    }
}

}  // namespace

void BuildTerraced(Works& works, const Terraced& building, std::span<const Terraced> row, const Polygon& land,
                   RandomStream& random) {
    const Polygon& outline = building.Plot.Outline;
    const float top = AboveStoreys(building.Storeys);
    for (const Edge& edge : Edges(outline)) {
        const int hidden = HiddenStoreys(edge, row);
        if (hidden < building.Storeys)
            works.Draw(Wall(edge, AboveStoreys(std::max(hidden, 0)), top, *building.Look), Level::Shell);
        // From here on the wall is bare to the ground somewhere, and was drawn from the first
        // floor up.
        if (hidden >= 0) continue;
        const bool onStreet = FacesStreet(edge, land);
        if (onStreet && building.HasShops) {
            AddShops(works, edge);
        } else {
            AddFronts(works, edge, Fronts::Homes, random.Range(0, Fronts::Homes.Count));
        }
        if (onStreet && building.Look->Style != Windows::Shuttered)
            works.Draw(Pilasters(edge, FirstFloor, top, 4, building.Look->Trim), Level::Detail);
    }
    // The shift comes from the house's own first corner, so ledges of neighbours need not lie in
    // one plane, and no random draw is spent.
    works.Draw(Ledge(outline, FirstFloor + 0.05f * Noise(outline[0]), Chalk), Level::Detail);
    works.Fill(outline, GroundLevel, top);
    works.Darken(outline);
    works.KeepClear(outline);
    AddRoof(works, building, random);

    if (BaysOf(building.Plot.Front) < 3) return;
    // The two ranges must not overlap, as balconies and oriel both sit in the middle of the front.
    const float choice = random.Value();
    if (choice < 0.45f) AddBalconies(works, building, random);
    if (choice > 0.75f && building.Storeys >= 3) AddOriel(works, building);
}

}  // namespace Art::City
