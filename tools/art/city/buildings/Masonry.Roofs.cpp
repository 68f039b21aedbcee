/*
 * Tops buildings with flat, pitched or mansard roofs, and scatters stair heads and equipment over
 * flat decks. The flat and the pitched roof are made twice: in full for drawing, and as a plainer
 * shape without overhang that goes into Structures. The two have to agree in height, so a change
 * to one needs the same change in the other.
 */
#include <utility>

#include "art/city/buildings/Masonry.h"

namespace Art::City {

namespace {

constexpr float ParapetWidth = 0.3f, Overhang = 0.45f;  // m

// Needs an outline of four corners, taken as a copy because it may be turned below.
Mesh RoofShape(Polygon outline, float eaves, const Pitch& pitch) {
    // Makes edge 0 a long side, so that the ridge runs lengthwise and edges 1 and 3 are the short
    // ends.
    if (EdgeOf(outline, 0).Length() < EdgeOf(outline, 1).Length()) std::ranges::rotate(outline, outline.begin() + 1);
    const Edge axis{EdgeOf(outline, 3).Middle(), EdgeOf(outline, 1).Middle()};
    // Draws each end of the ridge in by 0.45 of the shorter measure, so the ends cannot cross. A
    // hipped roof of 12 by 7.4 m loses 3.33 m at either end and keeps a ridge of 5.34 m. At 0 the
    // ridge reaches the end walls, which makes gables.
    const float hip = pitch.Hipped ? std::min(EdgeOf(outline, 1).Length(), axis.Length()) * 0.45f : 0;
    const Vec3 ridge[] = {At(axis.Point(hip), eaves + pitch.Rise),
                          At(axis.Point(axis.Length() - hip), eaves + pitch.Rise)};
    const auto corner = [&](int index) { return At(outline[index], eaves); };
    const Mesh slopes = Quad(corner(0), ridge[0], ridge[1], corner(1), pitch.Tiles) +
                        Quad(corner(2), ridge[1], ridge[0], corner(3), pitch.Tiles);
    // The end triangles slope and are tiled on a hipped roof; on a gabled one they are upright
    // pieces of wall.
    const Color endColor = pitch.Hipped ? pitch.Tiles : pitch.Gable;
    const Mesh ends = Art::Polygon({corner(1), ridge[1], corner(2)}, endColor) +
                      Art::Polygon({corner(3), ridge[0], corner(0)}, endColor);
    return pitch.Hipped ? Patterned(slopes + ends, Finishes::RoofTiles)
                        : Patterned(slopes, Finishes::RoofTiles) + Patterned(ends, Finishes::Ribbed);
}

Mesh Dormer(const Edge& front, float eaves, Color slates) {
    // Deep enough for the mansard's slope to cover its back: at the dormer's top, 2 m up, the
    // slope has drawn in 0.87 m, and the dormer goes 1.3 m in.
    const Polygon plan = Beside(front, -1.3f, -0.15f);
    const Edge face = EdgeOf(plan, 0);
    return Band(plan, eaves + 0.3f, Chalk, plan, eaves + 2, Chalk) +
           Pyramid(Inset(plan, -0.12f), eaves + 2, eaves + 2.6f, slates) +
           Panel(PartOf(face, face.Length() / 2, face.Length() - 0.4f, 0.03f), eaves + 0.7f, eaves + 1.8f,
                 Shaded(Glass, 0.85f));
}

void AddStairHead(Works& works, Vec2 spot, float heading, float height, Color wall) {
    const Polygon plan = Rectangle(spot, {2.8f, 3.4f}, heading);
    works.Draw(Patterned(Band(plan, height, Shaded(wall, FootShade), plan, height + 2.5f, wall), Finishes::Ashlar) +
                   Floor(plan, height + 2.5f, Finishes::RoofDeck.Tinted(Slate)),
               Level::Trim);
    // 1.4 m is the middle of the 2.8 m side. The door stands 0.03 m off the wall, out of its
    // plane.
    works.Draw(Panel(PartOf(EdgeOf(plan, 0), 1.4f, 1, 0.03f), height, height + 2, Teal), Level::Decal);
    works.Fill(plan, height, height + 2.5f);
}

}  // namespace

// `height` is the deck's; the parapet rises above it.
void AddFlatRoof(Works& works, const Polygon& outline, float height, Color rim, Color deck) {
    // Neighbours of one height overlap their cornices, which must not flicker.
    const float top = height + 0.35f + 0.25f * Noise(outline[0]);
    works.Draw(Floor(outline, height, Finishes::RoofDeck.Tinted(deck)), Level::Shell);
    // The coping and the inside of the parapet are what a hero on the roof has at his feet: they are laid in stones.
    works.Draw(Sweep(outline, {{0, height - 0.3f}, {0.35f, top, rim, 0.85f}}) +
                   Patterned(Sweep(outline, {{0.35f, top},
                                             {-ParapetWidth, top, rim},
                                             {-ParapetWidth, height, Shaded(rim, 0.75f), 1.2f}}),
                             Finishes::Ashlar),
               Level::Trim);
    // Just the parapet, without the cornice that sticks out 0.35 m. The deck is not in it:
    // AddStoreys fills the building up to this height itself.
    works.Structures += Sweep(outline, {{0, height}, {0, top}, {-ParapetWidth, top}, {-ParapetWidth, height}});
}

void AddPitchedRoof(Works& works, const Polygon& outline, float eaves, const Pitch& pitch) {
    constexpr float Fascia = 0.2f;
    // A negative inset widens the outline, here by the overhang on every side.
    const Polygon spread = Inset(outline, -Overhang);
    works.Draw(RoofShape(spread, eaves + Fascia / 2, pitch), Level::Shell);
    works.Draw(Sweep(outline, {{0, eaves - Fascia},
                               {Overhang, eaves - Fascia / 2, Chalk, 0.8f},
                               {Overhang, eaves + Fascia / 2, Chalk}}),
               Level::Trim);
    // Starts 0.1 m higher than the drawn roof and rises 0.1 m less, so both ridges end at one
    // height: for a rise of 2.4 m, 2.5 m over the eaves. It keeps to the walls, without the
    // overhang.
    works.Structures += RoofShape(outline, eaves + Fascia, {pitch.Rise - Fascia / 2, pitch.Hipped});
}

void AddMansardRoof(Works& works, const Polygon& outline, const Edge& front, float eaves, Color slates) {
    constexpr float Rise = 3, Lean = 1.3f;
    const Polygon deck = Inset(outline, Lean);
    works.Build(Patterned(Band(outline, eaves, Shaded(slates, 0.9f), deck, eaves + Rise, slates), Finishes::RoofTiles) +
                    Floor(deck, eaves + Rise, Finishes::RoofDeck.Tinted(Lerp(slates, Concrete, 0.5f))),
                Level::Shell);
    works.Draw(Ledge(outline, eaves, Chalk, 0.4f), Level::Trim);
    // Keeps 1.3 m free at either end, where the roof's other slopes cut in: a front of 10 m has
    // 7.4 m for its dormers.
    for (const float along : Spread(front.Length() - 2 * Lean, BayWidth))
        works.Draw(Dormer(PartOf(front, Lean + along, 1.4f), eaves, slates), Level::Detail);
}

void AddRoofClutter(Works& works, const Polygon& deck, float height, Color wall, RandomStream& random) {
    using enum Prop;
    constexpr float Spacing = 5, Margin = 2.6f;
    const Edge side = LongestEdge(deck);
    const float heading = Heading(side.Outward());
    // A grid of 5 m has about one spot for 25 m², so large decks get about five things whatever
    // their size: 400 m² has 16 spots with a chance of 0.325. Below some 217 m² the chance stays
    // at 0.6.
    const float density = std::min(0.6f, 130 / Area(deck));
    bool hasStairs = false;
    for (const float along : Spread(side.Length(), Spacing)) {
        // Goes inward from the longest edge until a spot falls off the deck; whatever lies beyond
        // a notch is not reached.
        for (float in = Margin + 0.5f; Contains(deck, side.Point(along, -in)); in += Spacing) {
            const Vec2 spot = side.Point(along, -in);
            // A spot too near the rim is dropped before a number is drawn for it.
            if (Depth(deck, spot) < Margin || !random.Chance(density)) continue;
            // The old value comes back, so the first spot chosen gets the stair head and all later
            // ones get equipment. Cooler stands in the list twice to come up twice as often.
            if (std::exchange(hasStairs, true)) {
                works.Place(random.Pick(std::array{Cooler, Cooler, WaterTank, Aerial, Skylight, SolarPanel}),
                            At(spot, height), heading);
            } else {
                AddStairHead(works, spot, heading, height, wall);
            }
        }
    }
}

}  // namespace Art::City
