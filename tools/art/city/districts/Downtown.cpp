#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

constexpr Vec2 Summit(0, 130);                              ///< towers are tallest here
constexpr float Tallest = 132, Lowest = 62, Falloff = 175;  // m

}  // namespace

void BuildTowers(Works& works, const Polygon& land, RandomStream& random) {
    works.Lay(Floor(land, GroundLevel, Finishes::Paving.Tinted(Concrete)));
    int style = random.Range(0, TowerStyles);
    for (const Polygon& plot : Parcels(land, 50, 6, random)) {
        const float height =
            Lerp(Tallest, Lowest, Distance(Centroid(plot), Summit) / Falloff + random.Range(-0.3f, 0.25f));
        BuildTower(works, plot, land, style++ % TowerStyles, height, random);
    }
}

/// The Needle: the tallest tower, at the end of the view from the plaza.
void BuildSpire(Works& works, const Polygon& land, RandomStream& random) {
    constexpr float Deck = 150, Lobby = AboveStoreys(3);
    const Vec2 center = Centroid(land) + Vec2(0, 4);
    const auto plan = [&](float width) { return Chamfered(Rectangle(center, Vec2(width)), width * 0.22f); };
    works.Lay(Floor(land, GroundLevel, Finishes::Paving));
    AddGroundFloor(works, plan(44), Fronts::Lobbies, random);
    AddStoreys(works, plan(44), FirstFloor, Lobby, Facades::WhiteGrid, Concrete);

    constexpr struct { float Foot, Head, Top; } Tiers[] = {{35, 31, 62}, {28, 24, 104}, {21, 15, Deck - 9}};
    float bottom = Lobby;
    for (const auto& [foot, head, top] : Tiers) {
        works.Build(Walls(plan(foot), bottom, plan(head), top, Facades::TealGlass) + Floor(plan(head), top, {Chalk}),
                    Level::Shell);
        Mesh ribs = Ledge(plan(head), top, Gold, 0.4f);
        for (size_t i = 0; i < 8; ++i)
            ribs += Beam(At(plan(foot)[i], bottom), At(plan(head)[i], top + 2.5f), 0.9f, Chalk);
        works.Draw(ribs, Level::Shell);
        bottom = top;
    }

    const Polygon neck = Circle(center, 6, 12), rim = Inset(neck, -7);
    works.Build(Sweep(neck, {{0, bottom},
                             {0, Deck - 7, Chalk, FootShade},
                             {6, Deck - 4, Chalk, FootShade},
                             {7, Deck - 1, Glass},
                             {7, Deck, Gold}}) +
                    Floor(rim, Deck, {Chalk}),
                Level::Shell);
    works.Build(Sweep(Circle(center, 3.5f, 6), {{0, Deck}, {-1.9f, Deck + 7, Gold}, {-2.9f, Deck + 30, Chalk}}),
                Level::Shell);

    for (const float side : {-1.f, 1.f}) {
        for (const float z : {-20.f, 0.f, 20.f})
            AddPlanter(works, Rectangle(Centroid(land) + Vec2(side * 32, z), {6, 12}), 0.6f,
                       std::array{Prop::AmberTree, Prop::Bush, Prop::LimeTree});
    }
}

}  // namespace Art::City
