/*
 * Builds the tower blocks and the Needle. For ordinary towers, land is cut into plots and each
 * plot looks up its design in the fixed Skyline table, so the look of the town is set by the table
 * and not by chance. The Needle is stacked from the bottom up, with every section starting at the
 * height where the last one ended, and its upper parts measured from Deck.
 */
#include "art/city/districts/Districts.h"
#include "art/city/districts/Landscaping.h"

namespace Art::City {

namespace {

using namespace Facades;
using enum Tower::Form;

/// In rows from the plaza northward. They rise toward the Needle, and no two neighbours are alike.
// clang-format off
constexpr Tower Skyline[] = {
    {{-78, -4}, Cascade, CoralRibbon, 62},  {{-33, -4}, Drum, WhiteRibbon, 68},    {{33, -4}, Stepped, StonePiers, 66},
    {{78, -4}, Crystal, TealGlass, 72},     {{135, -4}, Crossed, WhiteGrid, 62},   {{165, -4}, Drum, CoralRibbon, 60},
    {{-78, 27}, Crystal, BlueGlass, 88},    {{-33, 27}, Stepped, BlushPiers, 94},  {{33, 27}, Wedge, WhiteGrid, 88},
    {{78, 27}, Drum, CoralRibbon, 84},      {{135, 27}, Stepped, MintPiers, 74},   {{170, 27}, Cascade, WhiteGrid, 62},
    {{-78, 73}, Crossed, WhiteGrid, 82},    {{-33, 73}, Crystal, GoldGlass, 112},  {{33, 73}, Crystal, BlueGlass, 124},
    {{78, 73}, Cascade, WhiteRibbon, 98},   {{138, 73}, Wedge, CoralRibbon, 86},   {{175, 73}, Crystal, GoldGlass, 66},
    {{-78, 107}, Stepped, StonePiers, 108}, {{-33, 107}, Wedge, NavyGrid, 96},     {{33, 107}, Stepped, MintPiers, 100},
    {{78, 107}, Crossed, NavyGrid, 116},    {{138, 107}, Drum, WhiteRibbon, 96},   {{180, 107}, Stepped, BlushPiers, 70},
    {{-80, 153}, Drum, CoralRibbon, 120},   {{80, 153}, Stepped, BlushPiers, 104},
    {{-80, 187}, Cascade, WhiteGrid, 78},   {{80, 187}, Crystal, TealGlass, 82},
};
// clang-format on

}  // namespace

void BuildTowers(Works& works, const Polygon& land, RandomStream& random) {
    works.Lay(Floor(land, GroundLevel, Finishes::Paving.Tinted(Concrete)));
    // The table's spots need not match the plots exactly, as the nearest one wins. A plot centred
    // on (-74, 1) is 6.4 from (-78, -4) and 26.3 from (-78, 27), so it takes the first. After
    // moving a spot, check which plots now choose it.
    for (const Polygon& plot : Parcels(land, 50, 6, random)) {
        const auto offset = [&](const Tower& tower) { return Distance(tower.Spot, Centroid(plot)); };
        // On a tie the earlier entry wins. The table must not be empty, since the result is
        // dereferenced directly.
        BuildTower(works, *std::ranges::min_element(Skyline, {}, offset), plot, land, random);
    }
}

/// The Needle: the tallest tower, at the end of the view from the plaza.
void BuildSpire(Works& works, const Polygon& land, RandomStream& random) {
    constexpr float Deck = 150, Lobby = AboveStoreys(3);
    const Vec2 center = Centroid(land) + Vec2(0, 4);
    // Cutting the four corners makes a plan of eight, in the same order at any width. The ribs
    // below depend on that to join corner i of one plan to corner i of another.
    const auto plan = [&](float width) { return Chamfered(Rectangle(center, Vec2(width)), width * 0.22f); };
    works.Lay(Floor(land, GroundLevel, Finishes::Paving));
    AddGroundFloor(works, plan(44), Fronts::Lobbies, random);
    AddStoreys(works, plan(44), FirstFloor, Lobby, Facades::WhiteGrid, Concrete);

    // Each tier tapers from Foot to Head, and the next Foot is smaller than that Head. Going from
    // 31 to 28, for example, leaves a setback of 1.5 all round.
    constexpr struct { float Foot, Head, Top; } Tiers[] = {{35, 31, 62}, {28, 24, 104}, {21, 15, Deck - 9}};
    float bottom = Lobby;
    for (const auto& [foot, head, top] : Tiers) {
        works.Build(Walls(plan(foot), bottom, plan(head), top, Facades::TealGlass) + Floor(plan(head), top, {Chalk}),
                    Level::Shell);
        Mesh ribs = Ledge(plan(head), top, Gold, 0.4f);
        // Ribs run past the roof by 2.5, so their tips stand up around the setback.
        for (size_t i = 0; i < 8; ++i)
            ribs += Beam(At(plan(foot)[i], bottom), At(plan(head)[i], top + 2.5f), 0.9f, Chalk);
        works.Draw(ribs, Level::Shell);
        // Carries the height on: 62, 104, then 141, where the neck begins.
        bottom = top;
    }

    // The negative inset widens the neck by 7, the same offset the sweep below ends with. The two
    // must stay equal for the deck's floor to meet its edge.
    const Polygon neck = Circle(center, 6, 12), rim = Inset(neck, -7);
    works.Build(Sweep(neck, {{0, bottom},
                             {0, Deck - 7, Chalk, FootShade},
                             {6, Deck - 4, Chalk, FootShade},
                             {7, Deck - 1, Glass},
                             {7, Deck, Gold}}) +
                    Floor(rim, Deck, {Chalk}),
                Level::Shell);
    // The mast tapers in two steps and ends at Deck + 30 = 180, the top of the whole tower.
    works.Build(Sweep(Circle(center, 3.5f, 6), {{0, Deck}, {-1.9f, Deck + 7, Gold}, {-2.9f, Deck + 30, Chalk}}),
                Level::Shell);

    for (const float side : {-1.f, 1.f}) {
        for (const float z : {-20.f, 0.f, 20.f})
            AddPlanter(works, Rectangle(Centroid(land) + Vec2(side * 32, z), {6, 12}), 0.6f,
                       std::array{Prop::AmberTree, Prop::Bush, Prop::LimeTree});
    }
}

}  // namespace Art::City
