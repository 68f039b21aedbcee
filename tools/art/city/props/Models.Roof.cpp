/*
 * Models equipment for flat roofs, each piece standing on y = 0 around the origin and put together
 * from a few simple solids.
 */
#include "art/city/props/Models.h"
#include "art/city/pictures/Materials.h"

namespace Art::City::Models {

Mesh Cooler() {
    // The mirrored fan spans x from 0.08 to 1.08, so the pair neither touches nor overhangs the
    // box.
    return Cuboid(Zero, {2.4f, 1.3f, 1.4f}, Lerp(Steel, Chalk, 0.6f)) +
           Mirror(Floor(Circle({0.58f, 0}, 0.5f, 6), 1.33f, {Slate}));
}

Mesh WaterTank() {
    const Polygon plan = Circle({0, 0}, 1.45f, 7);
    // The roof reaches 8 cm beyond the wall, as a negative inset moves outward.
    return Sweep(plan, {{-0.25f, 0},
                        {-0.5f, 1.5f, Slate, FootShade},
                        {0, 1.6f, Charcoal},
                        {0, 4.3f, Shaded(Wood, 1.2f), 0.85f}}) +
           Pyramid(Inset(plan, -0.08f), 4.3f, 5.2f, Brick);
}

Mesh Aerial() {
    Mesh aerial = Beam(Zero, Up * 4.5f, 0.07f, Steel, 3);
    for (const float y : {3.3f, 4.1f}) aerial += Beam({-0.7f, y, 0}, {0.7f, y, 0}, 0.05f, Steel, 3);
    return aerial;
}

Mesh Skylight() {
    const Polygon plan = Rectangle({0, 0}, {2.2f, 3.2f});
    return Sweep(plan, {{0, 0}, {0, 0.35f, Chalk, FootShade}}) + Pyramid(plan, 0.35f, 0.95f, Sky);
}

Mesh SolarPanel() {
    // Multiplying by `flip` gives the matching corner on the other side. The panel rises 0.8 m
    // over 1.8 m, about 24 degrees.
    const Vec3 low(1.8f, 0.1f, 0.9f), high(1.8f, 0.9f, -0.9f), flip(-1, 1, 1);
    return Quad(low, high, high * flip, low * flip, Denim) + Panel({{-1.8f, -0.9f}, {1.8f, -0.9f}}, 0, 0.9f, Steel) +
           Mirror(Art::Polygon({low, WithY(high, 0), high}, Steel));
}

}  // namespace Art::City::Models
