/*
 * Puts together the police uniform and the soldier's fatigues. Both start from a garment and
 * borrow chosen fields from others, such as the legs of Trousers or the headwear of Cap; a field
 * that is not copied over is lost.
 */
#include "art/people/Wardrobe.h"
#include "art/kit/Palette.h"

namespace Art::Wardrobe {
namespace {

using namespace Level;
using namespace Palette;

constexpr Color Fatigue = Color::Hex(0x6f7650), Blotch = Color::Hex(0x4f5638), Dust = Color::Hex(0xa89c72);

/// A few irregular blotches, spread over a band of heights.
std::vector<Decal> Camouflage(float bottom, float top, float yaw) {
    std::vector<Decal> blotches;
    const Vec2 places[] = {{.03f, 0}, {.11f, .28f}, {.05f, .55f}, {.13f, .8f}};
    for (int i = 0; i < 4; ++i) {
        // Places are fractions of the band: from .55 to .95 m, the second blotch lies at .55 + .28
        // * .4 = .662 m.
        const Vec2 at(places[i].x, Lerp(bottom, top, places[i].y));
        // Odd and even blotches differ in colour and in height, .028 against .022 m.
        blotches.push_back({Oval(at, {.032f, .022f + .006f * (i % 2)}, 5), i % 2 ? Blotch : Dust, yaw, 2});
    }
    return blotches;
}

}  // namespace

Garment PoliceUniform() {
    Garment shirt = Shirt(Sky, Navy);
    // Replaces the shirt's own sleeves. These end at -.19, above the elbow at -.29, and so leave
    // the forearm bare.
    shirt.Arms = {{-.17f, ArmLevel::Top, Sky, {.014f, .005f}, .4f}, {-.19f, -.17f, Navy, {.015f, .015f}}};
    // Only the right half of the strip, from the middle outwards; its mirror image completes it.
    shirt.TrunkPatches.push_back({{{0, 1.24f}, {.012f, 1.26f}, {.011f, 1.45f}, {0, 1.46f}}, Navy, 0, 4});
    shirt.TrunkPatches.push_back({{{.16f, 1.44f}, {.16f, 1.46f}, {.19f, 1.46f}, {.19f, 1.44f}}, Navy, 90, 3});
    Garment belt = Trousers(Navy);
    belt.TrunkPatches.push_back({{{.13f, .96f}, {.13f, 1.05f}, {.19f, 1.05f}, {.19f, .96f}}, Ink, 90, 3});
    Garment uniform = shirt;
    uniform.Legs = belt.Legs;
    uniform.LegPatches = belt.LegPatches;
    // Added behind the shirt's bands, because an assignment, as used for the legs, would throw the
    // shirt away.
    uniform.Trunk.insert(uniform.Trunk.end(), belt.Trunk.begin(), belt.Trunk.end());
    uniform.TrunkPatches.insert(uniform.TrunkPatches.end(), belt.TrunkPatches.begin(), belt.TrunkPatches.end());
    uniform.Footwear = Shoes{Ink, Charcoal, Ink};
    // The badge is worn on the left breast only, so it is a shape of its own and not a patch, which would be mirrored.
    uniform.TrunkTrim = BoundTo(Chest, Ellipsoid({-.085f, 1.37f, .128f}, {.016f, .02f, .006f}, 6, 2, Gold));
    // A peaked cap with a band and a badge.
    const Garment cap = Cap(Navy, Ink);
    uniform.Headwear = cap.Headwear + BoundTo(Head, Ellipsoid({0, 1.745f, .112f}, {.014f, .016f, .005f}, 6, 2, Gold));
    return uniform;
}

// clang-format off
Garment Fatigues() {
    // The sleeves stop at -.52, where the cuffs take over down to the wrist at -.55. The second
    // trunk band stands further out than the first, .04 and .03 against .018 and .008, so it lies
    // on top.
    Garment kit{
        .Trunk = {{Waist,  {1.52f, -.03f}, Fatigue, {.018f, .008f}, .5f},
                  {1.04f,  1.44f,          Blotch,  {.04f, .03f}, .2f}},
        .Arms = {{-.52f,   ArmLevel::Top,  Fatigue, {.016f, .008f}, .6f},
                 {-.55f,   -.52f,          Blotch,  {.009f, .01f}}},
        .Legs = {{.3f,     Waist,          Fatigue, {.022f, .01f}, .6f}},
        .TrunkPatches = {{{{.03f, 1.06f}, {.03f, 1.17f}, {.09f, 1.17f}, {.09f, 1.06f}}, Fatigue, 0, 3},
                         {{{.10f, 1.06f}, {.10f, 1.17f}, {.15f, 1.17f}, {.15f, 1.06f}}, Fatigue, 0, 3},
                         {{{.04f, 1.30f}, {.04f, 1.40f}, {.11f, 1.40f}, {.11f, 1.30f}}, Fatigue, 180, 3}},
        .LegPatches = Camouflage(.55f, .95f, 0),
    };
    // clang-format on
    std::ranges::copy(Camouflage(.6f, .9f, 180), std::back_inserter(kit.LegPatches));
    const Garment boots = Boots(Leather);
    // Boots bring bands for the legs as well as footwear, so both are taken. The bands are added
    // after the trousers, which end at .3 m.
    kit.Legs.insert(kit.Legs.end(), boots.Legs.begin(), boots.Legs.end());
    kit.Footwear = boots.Footwear;
    const Mesh helmet =
        Lathe({{.118f, 0}, {.121f, .035f}, {.112f, .075f}, {.085f, .108f}, {.045f, .126f}, {0, .132f}}, 12, Fatigue)
            .Smoothed(50)
            .Scaled({1, 1, 1.12f})
            .Moved({0, 1.695f, -.01f});
    // Bound whole to the head, so the helmet turns with it and does not bend at the neck.
    kit.Headwear = BoundTo(Head, helmet);
    return kit;
}

}  // namespace Art::Wardrobe
