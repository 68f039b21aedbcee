/*
 * Assembles the hero's suit from coloured bands around the body, flat patches, and solid trim
 * bound to single bones. HeroSuit gathers everything into one garment, and Emblem serves twice,
 * small on the chest and larger on the cape's back. Shapes that lie across the middle are mostly
 * given as a right half, with their edge at x = 0.
 */
#include "art/people/Wardrobe.h"
#include "art/kit/Palette.h"
#include "art/people/Parts.h"

namespace Art::Wardrobe {
namespace {

using namespace Level;
using namespace Palette;

/// The right half of a sun over two rising chevrons, about `size` metres high.
std::vector<Decal> Emblem(float height, float size, Color sun, Color wind, float yaw) {
    // In units of `size`, about a centre at 0. On the chest the sun's top comes to 1.365 + .52 *
    // .15 = 1.443 m.
    std::vector<Decal> emblem{
        {{{0, .52f}, {.1f, .493f}, {.173f, .42f}, {.2f, .32f}, {.173f, .22f}, {.1f, .147f}, {0, .12f}}, sun},
        {{{0, .04f}, {.62f, -.20f}, {.46f, -.34f}, {0, -.16f}}, wind},
        {{{0, -.26f}, {.36f, -.40f}, {.22f, -.52f}, {0, -.44f}}, wind},
    };
    for (Decal& decal : emblem) {
        for (Vec2& point : decal.Shape) point = Vec2(0, height) + point * size;
        decal.Yaw = yaw;
        decal.Layer = 3;
    }
    return emblem;
}

/// Pushed up on the forehead.
Mesh Goggles() {
    const Profile head = HeadProfile(Physique::Athlete);
    // Lower and upper edge of the strap, .022 m apart. Both need a point at every bearing, since
    // Loft joins them one to one.
    std::vector<std::vector<Vec3>> strap(2);
    for (float bearing : {0, 38, 65, 95, 135, 180}) {
        // The strap slopes from 1.765 m on the forehead to 1.695 m at the back.
        const float y = Lerp(1.765f, 1.695f, bearing / 180);
        strap[0].push_back(head.At(y - .011f, bearing, .018f));
        strap[1].push_back(head.At(y + .011f, bearing, .020f));
    }
    // Rim and lens meet at the same radius and height but are smoothed apart, which keeps a crisp
    // edge between them.
    const Mesh eyepiece = Lathe({{.029f, -.012f}, {.027f, .014f}, {.020f, .014f}}, 7, Gold).Smoothed(60) +
                          Lathe({{.020f, .014f}, {0, .018f}}, 7, Sky).Smoothed(60);
    return BoundTo(Head, Mirror(Loft(strap, Teal, {.Closed = false}).Smoothed(60) +
                                eyepiece.Scaled({1.15f, 1, .85f}).Turned(62, 18, 0).Moved({.036f, 1.770f, .094f})));
}

Mesh Fittings() {
    const Mesh clasp = Lathe({{.030f, -.012f}, {.027f, .008f}, {0, .016f}}, 6, Gold).Turned(50, 15, 0);
    // The turn by 45 degrees sets the four corners into a square, and must come before the one
    // that tips it to face forwards.
    const Mesh buckle = Lathe({{.042f, 0}, {.036f, .012f}, {0, .018f}}, 4, Chalk).Turned(0, 45, 0).Turned(90, 0, 0);
    return BoundTo(Chest, Mirror(clasp.Moved({.098f, 1.485f, .058f}))) +
           BoundTo(Hips, buckle.Moved({0, 1.005f, .110f}));
}

}  // namespace

// clang-format off
Garment HeroSuit() {
    // Where two bands meet, their heights and last pairs of numbers agree: the chalk on the
    // forearm ends at -.39 with .011, just where the gold begins. Change both sides of such a
    // joint, or a step appears.
    Garment suit{
        .Trunk = {{Waist,           Collar,          Teal},
                  {{1.38f, -.14f},  Collar,          Chalk, {.004f, .004f}},
                  {{Waist, -.015f}, {1.045f, -.015f}, Gold, {.012f, .012f}},
                  {{1.50f, -.03f},  {1.575f, -.06f}, Flame, {.012f, .030f}}},
        .Arms = {{ArmLevel::Wrist,  ArmLevel::Top,   Teal},
                 {-.075f,           ArmLevel::Top,   Chalk, {.014f, .004f}},
                 {-.095f,           -.075f,          Gold,  {.017f, .014f}},
                 {ArmLevel::Wrist,  -.39f,           Chalk, {.003f, .011f}},
                 {-.39f,            -.36f,           Gold,  {.011f, .014f}}},
        .Legs = {{Ankle,            Waist,           Navy},
                 {Ankle,            {.39f, .075f},   Chalk, {.006f, .009f}},
                 {{.39f, .075f},    {.425f, .08f},   Gold,  {.009f, .014f}}},
        .TrunkPatches = Emblem(1.365f, .15f, Flame, Teal, 0),
        .LegPatches = {{{{-.012f, .56f}, {-.03f, Waist}, {.03f, Waist}, {.006f, .56f}}, Teal, 90, 4},
                       {{{-.092f, .13f}, {-.124f, .385f}, {-.064f, .385f}}, Teal, 180, 3}},
        .TrunkTrim = Fittings(),
        .HeadTrim = Goggles(),
        .Gloves = Navy,
        .Footwear = Shoes{Chalk, Navy, Gold},
        .Cloak = Cape{"HeroCape", Flame, Gold, Emblem(1.245f, .25f, Gold, Chalk, 180)},
    };
    // The panel stops at 1.33 m to clear the emblem, whose widest point lies .62 * .15 = .093 m
    // out at 1.335 m.
    suit.TrunkPatches.push_back({{{.09f, 1.05f}, {.19f, 1.33f}, {.22f, 1.33f}, {.22f, 1.05f}}, Navy, 0, 2});
    return suit;
}
// clang-format on

}  // namespace Art::Wardrobe
