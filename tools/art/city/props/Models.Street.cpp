/*
 * Models street furniture, each piece around the origin with y up. Most are a swept or turned
 * profile with a lid or a cap on top, and Mirror supplies the second half of symmetrical ones. In
 * a swept profile each ring gives an offset from the plan, outward when positive, and a height;
 * the finish belongs to the band that ends at that ring, so the first ring has none. Surfaces that
 * lie over others are set a few centimetres apart, so that they do not flicker.
 */
#include "art/city/props/Models.h"
#include "art/city/pictures/Materials.h"
#include "art/city/pictures/Signs.h"

namespace Art::City::Models {

namespace {

constexpr Color Iron = Color::Hex(0x35505e), Lamplight = Color::Hex(0xfff3cf);

/// A cone of cloth in two colours, seen from both sides.
Mesh Canopy(float radius, float rim, float peak, Color first, Color second) {
    Mesh canopy;
    int panel = 0;
    // Eight panels: an even number, so the two colours alternate all the way around.
    for (const auto& [from, to] : Edges(Circle({0, 0}, radius, 8)))
        canopy += Art::Polygon({At(from, rim), Up * peak, At(to, rim)}, panel++ % 2 ? first : second);
    return TwoSided(canopy);
}

}  // namespace

Mesh Lamp() {
    const Mesh post = Lathe({{0.17f, 0}, {0.09f, 1.1f}, {0.06f, 6.3f}}, 5, Iron).Smoothed(80);
    const Mesh arm = Beam({0, 6.25f, 0}, {0, 6.95f, 0.7f}, 0.09f, Iron, 3) +
                     Beam({0, 6.93f, 0.65f}, {0, 7.05f, 1.5f}, 0.09f, Iron, 3);
    // The head spans z from 1.4 to 2.3, and the arm ends inside it at 1.5. The lamp thus reaches
    // out along +z, and has to be placed with that side to whatever it lights.
    const Polygon head = Rectangle({0, 1.85f}, {0.4f, 0.9f});
    const Mesh pennant = TwoSided(Panel({{0, -0.1f}, {0, -0.7f}}, 3.9f, 5.4f, Teal));
    return post + arm + pennant + Pyramid(head, 6.98f, 7.2f, Iron) +
           Floor(head, 6.98f, {Lamplight, GlowMaterial}).InsideOut();
}

Mesh Lantern() {
    // The glass starts 4 cm below the top of the post, and the cap starts just below the top of
    // the glass, so no gaps show.
    return Lathe({{0.16f, 0}, {0.07f, 0.9f}, {0.05f, 3.4f}}, 5, Iron).Smoothed(80) +
           Lathe({{0, 3.36f}, {0.13f, 3.4f}, {0.26f, 3.95f}}, 4, {Lamplight, GlowMaterial}) +
           Lathe({{0, 3.94f}, {0.36f, 3.95f}, {0, 4.3f}}, 4, Iron);
}

Mesh Bench() {
    const Mesh end = Cuboid({0.8f, 0, 0}, {0.08f, 0.42f, 0.5f}, Iron) +
                     Beam({0.8f, 0.4f, -0.26f}, {0.8f, 0.9f, -0.38f}, 0.06f, Iron, 3);
    // Turned while it is still centred on the origin, and moved afterwards; the other way round it
    // would swing about the ground instead of its own middle. The sitter faces +z.
    const Mesh back = Box(Zero, {1.9f, 0.34f, 0.05f}, Shaded(Wood, 1.25f)).Turned(-12, 0, 0).Moved({0, 0.75f, -0.29f});
    return Mirror(end) + back + Cuboid({0, 0.42f, 0}, {1.9f, 0.07f, 0.55f}, Shaded(Wood, 1.25f));
}

Mesh Bin() {
    return Sweep(Circle({0, 0}, 0.3f, 6), {{-0.05f, 0}, {0, 0.78f, Teal, FootShade}, {0.02f, 0.95f, Iron}}) +
           Floor(Circle({0, 0}, 0.32f, 6), 0.95f, {Ink});
}

Mesh Hydrant() {
    // A single box runs right through the body and sticks out on both sides as the two outlets.
    return Lathe({{0.18f, 0}, {0.12f, 0.12f}, {0.14f, 0.62f}}, 6, Red).Smoothed() +
           Lathe({{0.18f, 0.62f}, {0, 0.82f}}, 6, Chalk) + Box({0, 0.46f, 0}, {0.44f, 0.12f, 0.12f}, Chalk);
}

Mesh Mailbox() {
    const Polygon plan = Circle({0, 0}, 0.29f, 6);
    // The rim stands out by 0.04, and the pyramid's negative inset gives it the same footprint.
    return Sweep(plan, {{0, 0}, {0, 0.2f, Charcoal}, {0, 0.92f, Denim, 0.9f}, {0, 1, Ink}, {0.04f, 1.08f, Gold}}) +
           Pyramid(Inset(plan, -0.04f), 1.08f, 1.27f, Denim);
}

Mesh Cone() {
    return Sweep(Circle({0, 0}, 0.16f, 5),
                 {{0, 0}, {-0.05f, 0.3f, Flame}, {-0.08f, 0.46f, Chalk}, {-0.12f, 0.7f, Flame}}) +
           Floor(Rectangle({0, 0}, {0.42f, 0.42f}), 0.03f, {Charcoal});
}

Mesh Crate() {
    const Polygon plan = Rectangle({0, 0}, {1.2f, 1.2f});
    const Color boards = Finishes::Planks.Tint;
    return Patterned(Sweep(plan, {{0, 0}, {0, 0.16f, Wood}, {0, 1.04f, boards, 0.85f}, {0, 1.2f, Wood}}) +
                         Floor(plan, 1.2f, {boards}),
                     {boards, Finishes::Planks.Material, 1.2f});
}

Mesh Barrel() {
    const Polygon plan = Circle({0, 0}, 0.33f, 7);
    return Sweep(plan, {{0, 0}, {0, 0.36f, Denim, FootShade}, {0, 0.6f, Chalk}, {0, 0.95f, Denim}}).Smoothed() +
           Floor(plan, 0.95f, {Slate});
}

Mesh Dumpster() {
    const Polygon plan = Rectangle({0, 0}, {2.1f, 1.15f});
    // Offsets here count outward but those of Inset count inward, so the ring at -0.25 is closed
    // by a floor inset by +0.25. Change both together.
    return Sweep(plan, {{-0.2f, 0},
                        {-0.1f, 0.15f, Ink},
                        {0, 1.1f, Leaf, FootShade},
                        {0.03f, 1.2f, Charcoal},
                        {-0.25f, 1.32f, Slate}}) +
           Floor(Inset(plan, 0.25f), 1.32f, {Slate});
}

Mesh Bollard() {
    return Lathe({{0.2f, 0}, {0.15f, 0.4f}, {0.27f, 0.5f}, {0, 0.62f}}, 5, Charcoal);
}

Mesh CafeTable() {
    // The back stands at x = 1, the outer edge of the seat, so both chairs face the table once
    // mirrored.
    const Mesh chair =
        Cuboid({0.8f, 0, 0}, {0.4f, 0.44f, 0.4f}, Teal) + TwoSided(Panel({{1, -0.2f}, {1, 0.2f}}, 0.44f, 0.86f, Teal));
    return Mirror(chair) + Beam(Zero, Up * 0.72f, 0.08f, Iron, 3) +
           Prism(Circle({0, 0}, 0.46f, 7), 0.71f, 0.76f, Chalk);
}

Mesh Parasol() {
    return Beam(Zero, Up * 2.6f, 0.05f, Chalk, 3) + Canopy(1.5f, 2.15f, 2.7f, Coral, Chalk);
}

Mesh Lounger() {
    // The back starts at z = -0.35 and a height of 0.3, exactly where the cushion ends.
    const Mesh back =
        Quad({0.35f, 0.3f, -0.35f}, {0.35f, 0.7f, -0.95f}, {-0.35f, 0.7f, -0.95f}, {-0.35f, 0.3f, -0.35f}, Teal);
    return Cuboid(Zero, {0.7f, 0.26f, 1.9f}, Chalk) + TwoSided(back) +
           Floor(Rectangle({0, 0.3f}, {0.62f, 1.3f}), 0.3f, {Teal});
}

Mesh Flagpole() {
    constexpr int Folds = 4;
    Mesh pennant;
    // Zigzags between x = 0 and 0.28, with 0.75 m from fold to fold. Each panel ends at the fold
    // where the next begins, so the cloth has no gaps.
    const auto fold = [](int i) { return Vec2(i % 2 * 0.28f, 0.07f + i * 0.75f); };
    for (int i = 0; i < Folds; ++i) {
        const Edge cloth{fold(i), fold(i + 1)};
        // Half the height of the cloth at a fold: 0.75 m at the pole, 0.375 m at fold 2 and
        // nothing at fold 4, where the pennant ends in a point.
        const auto edge = [](int at, float side) { return 8.1f + side * 0.75f * (Folds - at) / Folds; };
        pennant += Quad(At(cloth.From, edge(i, -1)), At(cloth.From, edge(i, 1)), At(cloth.To, edge(i + 1, 1)),
                        At(cloth.To, edge(i + 1, -1)), i == 1 ? Chalk : Coral);
    }
    return Lathe({{0.1f, 0}, {0.05f, 9}, {0, 9.2f}}, 5, Chalk).Smoothed(80) + TwoSided(pennant);
}

Mesh BusStop() {
    // Runs from +x to -x, so that its right-hand side is +z, away from the board. The board's face
    // is at z = 0.05, 2 cm behind the poster.
    const Edge poster{{1.7f, 0.07f}, {-1.7f, 0.07f}};
    const Mesh front = Panel(poster, 0.65f, 2.35f, {White, SignMaterial}, PosterPicture(2));
    // Half a turn puts the same poster on the back, still readable; a mirror image would reverse
    // it.
    return Box({0, 1.5f, 0}, {3.6f, 1.9f, 0.1f}, Iron) + front + front.Turned(0, 180, 0) +
           Mirror(Beam({1.75f, 0, 0}, {1.75f, 0.6f, 0}, 0.1f, Iron)) + Box({0, 2.5f, 0.5f}, {3.9f, 0.1f, 1.4f}, Coral) +
           Cuboid({0, 0.42f, 0.25f}, {2.8f, 0.07f, 0.4f}, Wood);
}

Mesh Barrier() {
    const Polygon plan = Rectangle({0, 0}, {3, 0.7f});
    return Sweep(plan, {{0, 0}, {-0.18f, 0.35f, Concrete, FootShade}, {-0.2f, 0.62f, Chalk}, {-0.22f, 0.9f, Red}}) +
           Floor(Inset(plan, 0.22f), 0.9f, {Chalk});
}

Mesh Floodlight() {
    // The box ends at 15.95 m, and the light lies 3 cm below it, facing down.
    return Lathe({{0.28f, 0}, {0.14f, 16}}, 4, Steel) + Box({0, 16.3f, 0}, {2.6f, 0.7f, 0.8f}, Slate) +
           Floor(Rectangle({0, 0}, {2.3f, 0.6f}), 15.92f, {Lamplight, GlowMaterial}).InsideOut();
}

Mesh Buoy() {
    const Polygon plan = Circle({0, 0}, 1, 5);
    // The offsets narrow the plan to a radius of about 0.35, and the pyramid takes the same inset
    // of 0.65 to sit flush on the last ring.
    return Sweep(plan, {{0, -0.2f}, {-0.1f, 0.5f, Red}, {-0.55f, 0.7f, Red}, {-0.65f, 1.6f, Chalk}}) +
           Pyramid(Inset(plan, 0.65f), 1.6f, 3, Red);
}

}  // namespace Art::City::Models
