/*
 * Shapes the shore by setting a cross-section at each point of the coastline and lofting a surface
 * through them, from the land's edge down to the seabed. The kinds of shore on both sides of a
 * point choose its section. The row at water level is collected on the way as the waterline, which
 * then places the boulders and shapes the sea. A slipway is built separately, from an edge of a
 * quay.
 */
#include "art/city/ground/Ground.h"
#include "art/city/ground/Sea.h"
#include "platform/core/Random.h"

namespace Art::City {

namespace {

/// A shore's cross-section, from the edge of the land outward.
using Section = std::array<Step, 5>;
// The sections must all have WaterLevel in this row, or the waterline would leave the water's
// surface.
constexpr int WaterRow = 3;

constexpr Color Rock = Color::Hex(0xc4b8a6), WetRock = Color::Hex(0x7d8189), Bed = Color::Hex(0x3f8f9c);
constexpr Color Dry = Finishes::Dunes.Tint, Wet = Color::Hex(0xd9bd8a);

constexpr Section BeachSection{
    {{0, GroundLevel, Dry}, {8, -0.3f, Dry}, {15, -0.95f, Dry}, {20, WaterLevel, Wet}, {56, SeabedLevel, Bed}}};
constexpr Section RockSection{{{0, GroundLevel, Finishes::Lawn.Tint},
                               {1.6f, -0.1f, Sand},
                               {4, -0.6f, Rock},
                               {6, WaterLevel, WetRock},
                               {16, SeabedLevel, Bed}}};
// Nothing reaches outward, so the wall is upright and the stretch along the coast cannot bend it.
constexpr Section QuaySection{
    {{0, GroundLevel, Chalk}, {0, -0.3f, Concrete}, {0, -0.9f, Steel}, {0, WaterLevel, Slate}, {0, SeabedLevel, Bed}}};

/// A point takes the section of a quay that ends there, and is halfway between a beach and rocks.
Section SectionAt(Shore before, Shore after) {
    if (before == Shore::Quay || after == Shore::Quay) return QuaySection;
    // 1 between two beaches, 0 between two rocks, 0.5 where they meet: there the water's edge lies
    // 13 m out, halfway between 6 and 20.
    const float sandy = ((before == Shore::Beach) + (after == Shore::Beach)) / 2.f;
    Section section;
    for (size_t i = 0; i < section.size(); ++i) {
        const Step &rock = RockSection[i], &beach = BeachSection[i];
        section[i] = {Lerp(rock.Out, beach.Out, sandy), Lerp(rock.Height, beach.Height, sandy),
                      Lerp(rock.Tint, beach.Tint, sandy)};
    }
    return section;
}

void StrewBoulders(Works& works, const Edge& waterline, RandomStream& random) {
    for (const float along : Spread(waterline.Length(), 7)) {
        const Vec2 spot = waterline.Point(along) + random.InsideUnitCircle() * 2.2f;
        const float scale = random.Range(1.3f, 3.2f);
        if (random.Chance(0.6f))
            works.Place(Prop::Boulder, At(spot, WaterLevel - 0.2f), random.Range(0, 24) * 15, scale);
    }
}

}  // namespace

void BuildCoast(Works& works, const Island& island) {
    const Polygon edge = island.CoastLine();
    const size_t count = edge.size();
    std::vector<std::vector<Vertex>> rows(Section().size());
    Polygon waterline;
    for (size_t i = 0; i < count; ++i) {
        // Coast[i] runs from point i to the next, so the stretch before point i is the previous
        // entry. Adding count first keeps the unsigned index from going below zero.
        const Section section = SectionAt(island.Coast[(i + count - 1) % count].Kind, island.Coast[i].Kind);
        // Taken over several points, so that neighbouring sections do not cross in a bay.
        const Vec2 seaward = Edge{edge[(i + count - 2) % count], edge[(i + 2) % count]}.Outward();
        const float stretch = 0.85f + 0.3f * Noise(edge[i] / 24.f);
        for (size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(
                {At(edge[i] + seaward * section[row].Out * stretch, section[row].Height), Zero, section[row].Tint});
        waterline.push_back(OnMap(rows[WaterRow].back().Position));
    }
    works.Lay(Patterned(Loft(rows, PlainMaterial), Finishes::Dunes));

    // Seeded by the number of points alone, so the boulders do not depend on what was built
    // earlier.
    RandomStream random(count);
    for (size_t i = 0; i < count; ++i) {
        // The waterline has one point for each point of the coast, in the same order, so side i
        // lies off Coast[i].
        if (island.Coast[i].Kind == Shore::Rocks) StrewBoulders(works, EdgeOf(waterline, i), random);
    }
    BuildSea(works, waterline);
}

void BuildSlipway(Works& works, const Edge& quay) {
    constexpr float Length = 20, FootLevel = -4;
    const Vec3 top = At(quay.From, GroundLevel), foot = At(quay.Point(0, Length), FootLevel);
    // A direction and not a place: it carries the ramp's near side over to the far one, hence the
    // height of 0.
    const Vec3 across = At(quay.To - quay.From, 0);
    const Mesh side = TwoSided(Art::Polygon({top, foot, WithY(top, FootLevel)}, Steel));
    // The ramp has only its four corners to tint, so the colour changes gradually between top and
    // foot.
    const Mesh ramp = Quad(foot, top, top + across, foot + across, Concrete).Changed([](Vertex& corner) {
        if (corner.Position.y < WaterLevel) corner.Tint = Bed;
    });
    works.Lay(Patterned(ramp, Finishes::Paving) + side + side.Moved(across));
}

}  // namespace Art::City
