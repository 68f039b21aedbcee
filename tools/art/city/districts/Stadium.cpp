/*
 * Builds a stadium round a fixed centre: paving with a pitch let into it, painted lines, a ring of
 * stands, floodlights, a sign and a metro entrance. The stands come from one cross-section,
 * carried round the sides of the bowl and left out at the two narrow ends. The stands' depth also
 * sets the outline of the pitch, so the lowest step comes down just where the lawn begins. Trees
 * are scattered last, after the bowl and its ways in have been claimed.
 */
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

constexpr Vec2 Center(191, 248.5f);
constexpr float Rim = AboveStoreys(3), StandDepth = 12;

void PaintPitch(Works& works) {
    constexpr float Y = GroundLevel + DecalLift;
    Mesh lines = PaintedLine({Center - Vec2(0, 12), Center + Vec2(0, 12)}, 0.3f, Chalk);
    // The boxes share the end lines of the field: their centres are 27 m out and they are 8 m
    // long, so they reach 31 m, half of 62.
    for (const Polygon& shape : {Rectangle(Center, {62, 24}), Circle(Center, 4.5f, 12),
                                 Rectangle(Center + Vec2(27, 0), {8, 12}), Rectangle(Center - Vec2(27, 0), {8, 12})})
        lines += Band(shape, Y, Chalk, Inset(shape, 0.3f), Y, Chalk);
    works.Draw(lines, Level::Marking);
}

/// The narrow ends are left open, as the ways in.
void BuildStands(Works& works, const Polygon& bowl) {
    // Runs from the outer wall's top over the parapet and down the seats to the pitch. Out is
    // measured from the bowl, negative inward, and a tint colours the face that ends at its step.
    constexpr Step Section[] = {{0, Rim},
                                {0.3f, Rim + 1.2f, Coral},
                                {-2, Rim + 1.2f, Chalk},
                                {-2, Rim - 3, Concrete},
                                {-6.5f, 6.5f, Denim},
                                {-7.5f, 6.5f, Chalk},
                                {-StandDepth, 1.4f, Gold},
                                {-StandDepth, GroundLevel, Chalk}};
    for (size_t i = 0; i < bowl.size(); ++i) {
        std::vector<Vec3> first{At(bowl[i], GroundLevel)}, second{At(EdgeOf(bowl, i).To, GroundLevel)};
        for (const Step& step : Section) {
            // Side i of the inset has to be side i of the bowl, so the bowl must not be inset so
            // far that a side vanishes.
            const Edge edge = EdgeOf(Inset(bowl, -step.Out), i);
            first.push_back(At(edge.From, step.Height));
            second.push_back(At(edge.To, step.Height));
        }
        const Edge wall = EdgeOf(bowl, i);
        // An end gets no stand, only two upright slices of the cross-section that close off the
        // stands on either side of it. One is reversed so that they face opposite ways.
        if (std::abs(wall.Outward().x) > 0.99f) {
            std::ranges::reverse(second);
            works.Build(Patterned(Art::Polygon(first, Cream) + Art::Polygon(second, Cream), Finishes::Ashlar),
                        Level::Shell);
            continue;
        }
        Mesh stand;
        // The points begin with one at the ground, so they run one ahead of Section: row 1 spans
        // steps 0 and 1. The face below step 0 is skipped, as the outer wall fills it.
        for (size_t row = 1; row < std::size(Section); ++row) {
            const Mesh face = Quad(first[row], first[row + 1], second[row + 1], second[row], Section[row].Tint);
            // The tint decides what is a seat, so a recoloured seating step would lose its
            // pattern.
            const bool hasSeats = Section[row].Tint == Denim || Section[row].Tint == Gold;
            stand += hasSeats ? Patterned(face, {White, Finishes::RoofTiles.Material, 6}) : face;
        }
        works.Build(stand + Wall(wall, FirstFloor, Rim, Facades::WhiteGrid), Level::Shell);
        AddFronts(works, wall, Fronts::Lobbies, 0);
        works.Structures += Panel(wall, GroundLevel, FirstFloor, White);
    }
}

void AddFloodlight(Works& works, Vec2 spot) {
    const Mesh lamps =
        Box(Zero, {6, 3.4f, 0.6f}, Slate) + Panel({{2.7f, 0.35f}, {-2.7f, 0.35f}}, -1.4f, 1.4f, {Cream, GlowMaterial});
    works.Build(Beam(At(spot, Rim), At(spot, 31), 0.7f, Chalk) +
                    lamps.Placed({At(spot, 32), FromEuler(20, Heading(Center - spot), 0)}),
                Level::Shell);
}

}  // namespace

void BuildStadium(Works& works, const Polygon& land, RandomStream& random) {
    const Polygon bowl = Chamfered(Chamfered(Rectangle(Center, {100, 53}), 16), 6.4f), pitch = Inset(bowl, StandDepth);
    works.Lay(Floor(land, GroundLevel, Finishes::Paving, {pitch}) + Floor(pitch, GroundLevel, Finishes::Lawn));
    PaintPitch(works);

    BuildStands(works, bowl);
    works.KeepClear(bowl);
    // A strip 8 m wide through both open ends, reaching 15 m beyond the 100 m bowl.
    works.KeepClear(Rectangle(Center, {130, 8}));
    for (const Vec2& corner : Rectangle(Center, {82, 37.5f})) AddFloodlight(works, corner);
    works.Draw(Signboard(LongestEdge(bowl), Rim - 5, 32, Nameplate::Stadium), Level::Shell);
    BuildMetroEntrance(works, "Metro4", {128, 228}, 180);
    Scatter(works, land, std::array{Prop::LimeTree, Prop::AmberTree}, 10, random);
}

}  // namespace Art::City
