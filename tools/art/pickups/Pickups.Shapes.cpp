/*
 * Models the things that can be picked up by adding simple solids together, and lists them by name
 * with the colour of their ring of light. Small helpers give the lathe-turned parts, and a
 * function for each shape places them around the origin. Drops and Treasures call these afresh
 * each time and keep nothing. MakePickups then enlarges each shape 1.7 times and sets its origin
 * .7 above the ground, so a shape that reached below about -.41 would sink into it.
 */
#include <numbers>

#include "art/kit/Palette.h"
#include "art/kit/Primitives.h"
#include "art/pickups/Pickups.h"
#include "art/weapons/Weapons.h"

// Boldly coloured, so that each reads from across a street: a kind is told by its shape, and ammunition by the colour
// of its box. They are modelled as large as life, and shown larger.
namespace Art {
namespace {

using namespace Palette;

// Paints, not bare colours, because they carry the glowing material, which MakePickups sets up as
// unlit.
const Paint Spark(Color::Hex(0xffe36a), GlowingMaterial), Charge(Color::Hex(0x62f0ff), GlowingMaterial),
    Violet(Color::Hex(0xc98bff), GlowingMaterial);

/// A profile of (radius, height) spun about y, from the bottom up, smoothed.
Mesh Round(const Outline& profile, int sides, const Paint& paint) {
    return Lathe(profile, sides, paint).Smoothed(50);
}

/// A ring standing upright in the plane z = 0.
Mesh Hoop(float radius, float thickness, int sides, const Paint& paint) {
    Outline profile;
    constexpr int Steps = 8;
    // Runs to Steps inclusive, which gives nine points, the last on top of the first, so that the
    // tube closes.
    for (int i = 0; i <= Steps; ++i) {
        const float angle = std::numbers::pi_v<float> * 2 * static_cast<float>(i) / Steps;
        // `thickness` is the radius of the tube, not its width: a hoop of .2 and .015 reaches from
        // .185 to .215.
        profile.emplace_back(radius + thickness * std::cos(angle), thickness * std::sin(angle));
    }
    std::ranges::reverse(profile);
    return Lathe(profile, sides, paint).Smoothed(70).Turned(90, 0, 0);
}

// clang-format off
Mesh Money() {
    // The paper band is larger than the notes it wraps: .18 deep against .17, so it stands out by
    // .005 at front and back.
    Mesh bundle = BevelledBox({0, -.06f, 0}, {.34f, .12f, .17f}, .012f, Leaf) +
                  BevelledBox({0, .01f, 0}, {.34f, .04f, .17f}, .008f, Grass) +
                  BevelledBox({0, -.04f, 0}, {.06f, .17f, .18f}, .006f, Cream);
    // The coins stand on edge with their lowest point at .14 - .085 = .055, just clear of the
    // paper band, which ends at .045.
    for (const float x : {-.09f, .1f})
        bundle += Round({{0, -.018f}, {.085f, -.018f}, {.085f, .018f}, {0, .018f}}, 16, Gold).Turned(90, 0, 0).Moved({x, .14f, 0});
    // The smaller disc sits .025 forward, so it rises from the front of the right-hand coin and
    // stays hidden behind.
    return bundle + Round({{0, -.02f}, {.05f, -.02f}, {.05f, .02f}, {0, .02f}}, 12, Mustard).Turned(90, 0, 0).Moved({.1f, .14f, .025f});
}

/// A box of rounds, its sides in the colour of its ammunition.
Mesh AmmoBox(Color color, Color cartridge, int rounds) {
    Mesh box = BevelledBox({0, -.06f, 0}, {.36f, .2f, .22f}, .014f, color) +
               BevelledBox({0, .055f, 0}, {.38f, .04f, .24f}, .01f, Charcoal) +
               BevelledBox({0, -.06f, .112f}, {.2f, .07f, .01f}, .004f, Chalk);
    // Shares a row .3 long evenly and puts each round in the middle of its share: 5 rounds are .06
    // apart, at -.12, -.06, 0, .06 and .12. They measure .052 across, so that leaves .008 between
    // them.
    const float spacing = .3f / static_cast<float>(rounds);
    for (int i = 0; i < rounds; ++i) {
        // The cartridge has no bottom, but starts at .07, inside the lid that ends at .075, where
        // the opening cannot be seen.
        const float x = -.15f + spacing * (static_cast<float>(i) + .5f);
        box += Round({{.026f, .07f}, {.026f, .16f}, {.016f, .2f}, {0, .215f}}, 8, cartridge).Moved({x, 0, 0});
    }
    return box;
}

Mesh Shells() {
    Mesh box = BevelledBox({0, -.06f, 0}, {.36f, .2f, .22f}, .014f, Red) + BevelledBox({0, .055f, 0}, {.38f, .04f, .24f}, .01f, Charcoal);
    // The brass is .003 wider than the case it surrounds; at equal radii the two surfaces would
    // flicker through each other.
    for (const float x : {-.11f, 0.f, .11f})
        box += (Round({{.04f, .07f}, {.04f, .2f}, {0, .2f}}, 10, Coral) + Round({{.043f, .07f}, {.043f, .11f}, {0, .11f}}, 10, Gold)).Moved({x, 0, 0});
    return box;
}

Mesh RocketShape(Color color) {
    // Body and nose are separate for their colours and meet in the same ring, radius .075 at
    // height .14. Neither is closed there, so change both points together.
    Mesh body = Round({{0, -.3f}, {.06f, -.3f}, {.075f, -.2f}, {.075f, .14f}}, 12, Chalk) +
                Round({{.075f, .14f}, {.06f, .24f}, {0, .36f}}, 12, color) + Round({{.04f, -.34f}, {.05f, -.3f}, {0, -.29f}}, 8, Spark);
    for (int fin = 0; fin < 4; ++fin)
        body += BevelledBox({.1f, -.22f, 0}, {.07f, .14f, .016f}, .004f, color).Turned(0, 90.f * static_cast<float>(fin), 0);
    // The tilt comes last, because the fins are swung about the upright axis and would miss the
    // body if it already leaned.
    return body.Turned(0, 0, 30);
}

Mesh Grenades() {
    const Mesh one = Round({{0, -.1f}, {.07f, -.08f}, {.08f, 0}, {.065f, .07f}, {0, .09f}}, 12, Leaf) +
                     Round({{.03f, .08f}, {.03f, .13f}, {0, .13f}}, 8, Steel) + BevelledBox({.04f, .11f, 0}, {.07f, .02f, .03f}, .006f, Gold);
    // The second is turned before it is moved; the other way round, the turn would carry it away
    // from its place. Their centres are .18 apart and each is .16 wide, which leaves .02 between
    // them.
    return one.Moved({-.09f, 0, 0}) + one.Turned(0, 120, 0).Moved({.09f, 0, .02f});
}

// The glowing band has a radius of .095 against the shell's .09, so that it lies outside it.
Mesh Cell(const Paint& core, Color shell) {
    return Round({{0, -.16f}, {.09f, -.16f}, {.09f, .13f}, {0, .13f}}, 14, shell) +
           Round({{.095f, -.06f}, {.095f, .04f}}, 14, core) + Round({{.095f, .04f}, {.095f, .042f}, {0, .042f}}, 14, core).Moved({0, -.1f, 0}) +
           Round({{.04f, .13f}, {.04f, .18f}, {0, .18f}}, 10, Steel);
}

Mesh Energy() {
    Mesh can = Round({{0, -.18f}, {.1f, -.18f}, {.11f, -.14f}, {.11f, .13f}, {.08f, .18f}, {0, .19f}}, 16, Flame);
    const Outline bolt = {{-.02f, .13f}, {.06f, .13f}, {.02f, .02f}, {.07f, .02f}, {-.04f, -.14f}, {0, -.03f}, {-.05f, -.03f}};
    for (const float side : {1.f, -1.f}) {
        std::vector<Vec3> corners;
        // Changing the sign of both x and z swings the bolt half a turn around the can. At .113 it
        // just clears the wall, whose radius is .11 over the bolt's whole height, from -.14 to
        // .13.
        for (const Vec2& point : bolt) corners.emplace_back(point.x * side, point.y, .113f * side);
        if (side < 0) std::ranges::reverse(corners);
        can += Polygon(corners, Spark);
    }
    return can;
}

/// A first-aid case; the larger, the more it heals.
Mesh HealthCase(float size, bool trimmed) {
    Mesh box = BevelledBox(Zero, Vec3(size, size * .75f, size * .55f), size * .08f, Chalk);
    // `face` is half the depth of the case plus .004. The bars of the cross are .012 thick, so
    // .002 of them is sunk into the case and .01 stands out, whatever the size.
    const float arm = size * .5f, width = size * .16f, face = size * .275f + .004f;
    for (const float side : {1.f, -1.f}) {
        box += BevelledBox({0, 0, face * side}, {arm, width, .012f}, .004f, Red) + BevelledBox({0, 0, face * side}, {width, arm, .012f}, .004f, Red);
    }
    // The handle rests on the lid: its underside is at .41 - .035 = .375 of the size, which is
    // half the height of the case.
    box += BevelledBox({0, size * .41f, 0}, {size * .34f, size * .07f, size * .12f}, .008f, Charcoal);
    if (trimmed) box += BevelledBox({0, -size * .3f, 0}, Vec3(size * 1.02f, size * .08f, size * .57f), .006f, Gold);
    return box;
}

Mesh WeaponMark() {
    // Hoop comes upright, so a further quarter turn lays it flat. The middle stays empty between
    // the ring at -.25 and the marker that starts at .3.
    return Round({{0, .3f}, {.05f, .38f}, {0, .46f}}, 4, Spark) + Hoop(.2f, .015f, 20, Spark).Turned(90, 0, 0).Moved({0, -.25f, 0});
}

Mesh Quorvel() {
    // Faceted, as a crystal is.
    const Mesh shard = Lathe({{0, -.05f}, {.07f, .05f}, {.06f, .25f}, {0, .34f}}, 6, Teal);
    // The shard's foot is near the origin, so shrinking and tilting happen about the foot, before
    // each copy is moved. The navy base hides where they meet.
    return shard.Moved({0, -.15f, 0}) + shard.Scaled(Vec3(.7f)).Turned(0, 0, 28).Moved({.08f, -.14f, 0}) +
           shard.Scaled(Vec3(.6f)).Turned(0, 40, -30).Moved({-.08f, -.14f, .02f}) +
           Round({{0, -.2f}, {.13f, -.2f}, {.11f, -.15f}, {0, -.15f}}, 10, Navy) + Round({{0, .02f}, {.035f, .08f}, {0, .14f}}, 6, Charge);
}

Mesh Zindral() {
    // The red stone is centred on the outer edge of the hoop, .15 + .03 = .18, so half of it is
    // sunk in the gold.
    return Hoop(.15f, .03f, 24, Gold) + Round({{0, -.05f}, {.05f, 0}, {0, .05f}}, 8, Red).Moved({0, .18f, 0}) +
           Round({{0, -.03f}, {.03f, 0}, {0, .03f}}, 6, Sky).Moved({.16f, -.06f, .02f}) +
           Round({{0, -.03f}, {.03f, 0}, {0, .03f}}, 6, Sky).Moved({-.16f, -.06f, .02f});
}

Mesh Faberge() {
    Mesh egg = Round({{0, -.17f}, {.09f, -.14f}, {.125f, -.05f}, {.12f, .05f}, {.085f, .15f}, {0, .2f}}, 16, Rose);
    for (const float y : {-.07f, .06f})
        egg += Round({{.128f, y - .012f}, {.13f, y}, {.124f, y + .012f}}, 16, Gold);
    egg += Round({{0, .19f}, {.03f, .21f}, {0, .25f}}, 8, Gold);
    // Here the move comes before the turn, so that the turn carries each stone round the egg, 60
    // degrees further each time.
    for (int i = 0; i < 6; ++i)
        egg += Round({{0, -.018f}, {.018f, 0}, {0, .018f}}, 6, Teal).Moved(Vec3(.125f, 0, 0)).Turned(0, 60.f * static_cast<float>(i), 0);
    return egg + Round({{0, -.22f}, {.07f, -.22f}, {.05f, -.17f}, {0, -.17f}}, 12, Gold);
}
// clang-format on

}  // namespace

// The names become file names, with .glb added, so they must differ from each other and from those
// in Treasures. Ammunition shares a gold ring and is told apart by shape and colour alone.
std::vector<PickupArt> Drops() {
    return {
        {"MoneyPickup", Money(), Grass},
        {"AmmoPickup9mm", AmmoBox(Sky, Gold, 5), Gold},
        {"AmmoPickupMagnum", AmmoBox(Plum, Gold, 4), Gold},
        {"AmmoPickupRifle", AmmoBox(Olive, Gold, 6), Gold},
        {"AmmoPickupHeavy", AmmoBox(Brick, Steel, 5), Gold},
        {"AmmoPickupShells", Shells(), Gold},
        {"AmmoPickupRocket", RocketShape(Red), Gold},
        {"AmmoPickupHomingRocket", RocketShape(Teal), Gold},
        {"AmmoPickupGrenade", Grenades(), Gold},
        {"AmmoPickupBattery", Cell(Charge, Slate), Gold},
        {"AmmoPickupHVBattery", Cell(Violet, Charcoal), Gold},
        {"EnergyPickup", Energy(), Flame},
        {"HealthPickupSmall", HealthCase(.26f, false), Red},
        {"HealthPickupMedium", HealthCase(.34f, false), Red},
        {"HealthPickupLarge", HealthCase(.42f, true), Red},
    };
}

std::vector<PickupArt> Treasures() {
    return {
        {"WeaponPickup", WeaponMark(), Sky},
        {"QuorvelPickup", Quorvel(), Teal},
        {"ZindralPickup", Zindral(), Gold},
        {"FabergePickup", Faberge(), Rose},
    };
}

}  // namespace Art
