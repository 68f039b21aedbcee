/*
 * Models the guns, the worn FireEyes and the ammunition out of simple solids, each function
 * returning a mesh with its name and, for what is held or worn, the muzzle point. In a held gun z
 * runs forward to the muzzle, y is up, and the origin lies in the right hand's grip. Outlines are
 * read differently by solid: a Slab takes (distance along, height), a Tube (radius, distance
 * along). Parts are sunk into each other on purpose, so moving one may open a gap or bury a
 * detail. Guns and Ammunition gather the results.
 */
#include "art/weapons/Weapons.h"
#include "art/kit/Palette.h"
#include "art/weapons/Holds.h"

// Guns are a little larger and chunkier than life, and each has a colour of its own, to be told apart from behind.
namespace Art {
namespace {

using namespace Palette;

const Paint Charge(Color::Hex(0x62f0ff), GlowingMaterial), Ember(Color::Hex(0xffa02e), GlowingMaterial);

// clang-format off
/// A block between two distances along the gun.
Mesh Block(float from, float to, float bottom, float top, float width, const Paint& paint) {
    // The size is the difference of the ends, so from must be below to and bottom below top.
    // Block(.13, .165, .062, .114, ...) is .035 long and .052 high, centred on z .1475 and y .088.
    return BevelledBox({0, (bottom + top) / 2, (from + to) / 2}, {width, top - bottom, to - from}, .006f, paint);
}

// A cylinder along the gun with its axis at the given height. The outline starts and ends at
// radius 0, which closes both ends.
Mesh Band(float height, float radius, float from, float to, const Paint& paint) {
    return Tube(height, {{0, from}, {radius, from}, {radius, to}, {0, to}}, paint);
}

/// With a dark bore.
Mesh Barrel(float height, float radius, float from, float to, const Paint& paint) {
    // The bore is a thinner dark cylinder, not a hole. It stands .002 out of the muzzle, because
    // flush with the barrel's end the two faces would fight for the same depth.
    return Band(height, radius, from, to, paint) + Band(height, radius * .65f, to - .01f, to + .002f, Ink);
}

// The handle and, in front of it, the trigger guard, which is open at the top. Both end at height
// .05, so the body above has to start lower, as the Pistol's does at .04.
Mesh Grip(Color color) {
    return Slab({{-.018f, .05f}, {.034f, .05f}, {.016f, -.07f}, {-.046f, -.07f}}, .036f, color) +
           Slab({{.02f, .002f}, {.075f, .002f}, {.092f, .05f}, {.078f, .05f}, {.066f, .015f}, {.02f, .015f}}, .014f, Charcoal);
}

// Begins at z -.04, so a body must reach further back than that to join it; the Shotgun's starts
// at -.05. The butt pad overlaps the stock's end by .004.
Mesh Stock(Color color) {
    return Slab({{-.04f, .105f}, {-.04f, .05f}, {-.11f, .045f}, {-.23f, -.015f}, {-.23f, .1f}}, .044f, color) +
           Block(-.252f, -.226f, -.022f, .106f, .05f, Charcoal);
}

// The muzzle point shares the barrel's height, .088, and lies .005 in front of its end at .225.
// Change it together with the barrel.
WeaponArt Pistol() {
    return {"Pistol",
            Grip(Navy) + Block(-.04f, .19f, .04f, .068f, .04f, Charcoal) + Block(-.052f, .205f, .064f, .112f, .046f, Chalk) +
                Block(.13f, .165f, .062f, .114f, .05f, Flame) + Block(-.04f, -.02f, .108f, .126f, .03f, Charcoal) +
                Block(.178f, .196f, .108f, .126f, .014f, Charcoal) + Barrel(.088f, .016f, .2f, .225f, Slate),
            Vec3(0, .088f, .23f), Support::Pistol};
}

WeaponArt Revolver() {
    return {"Revolver",
            Grip(Brick) + Slab({{-.045f, .04f}, {.12f, .04f}, {.12f, .128f}, {-.005f, .128f}}, .034f, Steel) +
                Tube(.082f, {{0, .02f}, {.034f, .02f}, {.042f, .03f}, {.042f, .09f}, {.034f, .1f}, {0, .1f}}, Gold) +
                Barrel(.104f, .021f, .1f, .31f, Steel) + Block(.11f, .26f, .06f, .092f, .024f, Slate) +
                Block(.28f, .302f, .118f, .142f, .012f, Red) +
                Slab({{-.03f, .085f}, {-.012f, .11f}, {-.05f, .135f}, {-.06f, .12f}}, .014f, Charcoal),
            Vec3(0, .104f, .32f), Support::Pistol};
}

WeaponArt Shotgun() {
    // The two barrels have their middles .04 apart and a radius of .022, so they merge slightly
    // along the centre; the gold block is wide enough to clasp both.
    Mesh body = Grip(Charcoal) + Stock(Wood) + Block(-.05f, .17f, .04f, .125f, .062f, Red) +
                Mirror(Barrel(.1f, .022f, .16f, .6f, Slate).Moved(Right * .02f)) + Block(.52f, .55f, .045f, .127f, .092f, Gold) +
                Band(.058f, .016f, .16f, .53f, Charcoal) + Block(.2f, .39f, .022f, .086f, .072f, Wood);
    // Ribs on the wooden fore-end: wider by .0025 on each side and lower by .003, they stand out
    // there, while their tops stay inside the wood.
    for (float z : {.24f, .29f, .34f}) body += Block(z, z + .014f, .019f, .08f, .077f, Leather);
    return {"Shotgun", body, Vec3(0, .1f, .61f), Support::Rifle};
}

// The scope's thin middle reaches down to .146, and the small block beneath it, from .11 to .15,
// ties it to the body, whose top is at .118. The blue lens ends .003 beyond the front ring, or it
// would not be seen.
WeaponArt SemiRiffle() {
    return {"SemiRiffle",
            Grip(Charcoal) + Stock(Sand) + Slab({{-.05f, .04f}, {.42f, .03f}, {.47f, .075f}, {.47f, .11f}, {-.05f, .118f}}, .052f, Sand) +
                Block(.11f, .18f, -.03f, .05f, .034f, Charcoal) + Barrel(.088f, .014f, .46f, .74f, Slate) +
                Barrel(.088f, .023f, .7f, .77f, Charcoal) + Block(.05f, .15f, .11f, .15f, .02f, Charcoal) +
                Tube(.165f, {{0, -.03f}, {.026f, -.03f}, {.019f, .02f}, {.019f, .15f}, {.033f, .2f}, {.033f, .24f}, {0, .24f}}, Teal) +
                Band(.165f, .026f, .23f, .243f, Sky),
            Vec3(0, .088f, .78f), Support::Rifle};
}

WeaponArt AssaultRifle() {
    Mesh body = Grip(Charcoal) + Stock(Denim) + Block(-.06f, .22f, .036f, .128f, .058f, Denim) +
                Slab({{.21f, .03f}, {.42f, .04f}, {.45f, .122f}, {.21f, .128f}}, .066f, Chalk) +
                Slab({{.105f, .045f}, {.175f, .045f}, {.185f, -.04f}, {.215f, -.105f}, {.15f, -.13f}, {.117f, -.05f}}, .036f, Flame) +
                Barrel(.09f, .015f, .43f, .56f, Slate) + Barrel(.09f, .025f, .53f, .59f, Charcoal) +
                Slab({{-.02f, .12f}, {.01f, .175f}, {.19f, .165f}, {.23f, .12f}, {.19f, .12f}, {.175f, .145f}, {.03f, .15f}, {.02f, .12f}}, .022f, Charcoal);
    // Dark strips that stand only .002 out of each side of the pale fore-end, which is .066 wide.
    for (float z : {.27f, .32f, .37f}) body += Block(z, z + .032f, .085f, .107f, .07f, Slate);
    return {"AssaultRifle", body, Vec3(0, .09f, .6f), Support::Rifle};
}

WeaponArt Launcher() {
    Mesh body = Grip(Charcoal) + Stock(Leaf) + Block(-.05f, .08f, .035f, .14f, .06f, Leaf) +
                Block(.04f, .26f, .135f, .16f, .036f, Leaf) + Barrel(.095f, .047f, .2f, .46f, Leaf) +
                Barrel(.095f, .057f, .43f, .49f, Gold) + Block(.23f, .37f, .02f, .06f, .05f, Charcoal);
    // The drum: each chamber is made .052 above the origin, turned about z and only then lifted to
    // the drum's own axis at .055. Lifting first would swing the chambers round the grip instead.
    // Neighbours are .052 apart and .064 thick, so they overlap into one solid drum.
    for (int chamber = 0; chamber < 6; ++chamber)
        body += Band(.052f, .032f, .085f, .21f, chamber % 2 ? Slate : Steel).Turned(0, 0, 60 * chamber).Moved(Up * .055f);
    return {"Launcher", body, Vec3(0, .095f, .5f), Support::Rifle};
}

WeaponArt Lasergun() {
    Mesh body = Grip(Plum) + Stock(Plum) + Band(.09f, .026f, .2f, .5f, Charge) + Block(0, .15f, .085f, .11f, .086f, Charge) +
                Slab({{-.07f, .04f}, {.36f, .025f}, {.33f, .055f}, {.23f, .06f}, {.2f, .15f}, {0, .16f}, {-.07f, .12f}}, .078f, Chalk) +
                Slab({{.02f, .15f}, {.16f, .145f}, {-.03f, .205f}}, .016f, Plum) +
                Tube(.09f, {{0, .47f}, {.05f, .47f}, {.046f, .51f}, {.02f, .58f}, {0, .58f}}, Chalk) +
                Ellipsoid({0, .09f, .585f}, Vec3(.022f), 8, 4, Charge);
    // Rings around the glowing core; between them .043 of it stays visible.
    for (float z : {.27f, .335f, .4f}) body += Band(.09f, .044f, z, z + .022f, Plum);
    return {"Lasergun", body, Vec3(0, .09f, .61f), Support::Rifle};
}

// The left fist of Support::Launcher, at z .2 and height 0, closes on the front handle, the block
// from .18 to .225. Move both together. The rear cone runs inwards from its rim at -.62 to the
// middle at -.56, which makes it look hollow.
WeaponArt RocketLauncher() {
    constexpr float Axis = .175f;  // clears the shoulder
    return {"RocketLauncher",
            Grip(Charcoal) + Block(.18f, .225f, -.06f, .06f, .036f, Charcoal) + Block(-.06f, .26f, .045f, .125f, .05f, Slate) +
                Band(Axis, .064f, -.5f, .45f, Olive) +
                Tube(Axis, {{0, -.56f}, {.075f, -.62f}, {.095f, -.62f}, {.066f, -.48f}}, Charcoal) +
                Tube(Axis, {{.066f, .36f}, {.092f, .42f}, {.092f, .53f}, {.07f, .53f}, {0, .5f}}, Chalk) +
                Tube(Axis, {{.06f, .5f}, {.05f, .57f}, {0, .64f}}, Red) + Band(Axis, .069f, -.42f, -.36f, Gold) +
                Band(Axis, .069f, .26f, .32f, Gold) + Block(.04f, .15f, .225f, .29f, .03f, Charcoal),
            Vec3(0, Axis, .62f), Support::Launcher};
}

// The barrels are returned as a mesh of their own, with their two bands, all centred on the line
// at height Axis, so the cluster keeps its place when turned about that line. The muzzle point is
// on this line too, not at any one barrel. The upper bar, at height .165 and z .27, is where
// Support::Heavy puts the left fist.
WeaponArt Minigun() {
    constexpr float Axis = .02f;
    Mesh barrels = Band(Axis, .072f, .52f, .55f, Charcoal) + Band(Axis, .076f, .76f, .82f, Flame);
    // Turned before lifted, as with the Launcher's chambers. At .047 from the axis and .036 thick,
    // the barrels keep gaps of .011.
    for (int barrel = 0; barrel < 6; ++barrel)
        barrels += Barrel(.047f, .018f, .38f, .87f, Steel).Turned(0, 0, 60 * barrel).Moved(Up * Axis);
    return {"Minigun",
            Block(-.022f, .022f, -.07f, .08f, .036f, Charcoal) + Block(-.02f, .1f, .062f, .088f, .03f, Slate) +
                Block(-.02f, .1f, -.075f, -.05f, .03f, Slate) + Band(Axis, .08f, .34f, .41f, Charcoal) +
                Tube(Axis, {{0, .07f}, {.07f, .07f}, {.095f, .1f}, {.095f, .31f}, {.08f, .35f}}, Mustard) +
                Mirror(Block(.255f, .285f, .07f, .18f, .016f, Slate).Moved(Right * .06f)) +
                Rod({-.06f, .165f, .27f}, {.06f, .165f, .27f}, .015f, .015f, 6, Charcoal) +
                Rod({-.06f, -.13f, .21f}, {.06f, -.13f, .21f}, .09f, .09f, 10, Slate) +
                Rod({-.066f, -.13f, .21f}, {.066f, -.13f, .21f}, .04f, .04f, 10, Flame),
            Vec3(0, Axis, .88f), Support::Heavy, barrels};
}

/// Not held but worn, with its origin between the eyes.
WeaponArt FireEyes() {
    // Thicker than the frame by .004, so the lens shows on both faces of it.
    const Mesh lens = Slab({{.004f, -.012f}, {.05f, -.018f}, {.078f, .026f}, {.004f, .008f}}, .012f, Ember);
    const Mesh frame = Slab({{-.004f, -.016f}, {.056f, -.027f}, {.096f, .042f}, {-.004f, .014f}}, .008f, Red);
    // A quarter turn would lay the outline straight across the face; the further 18 degrees sweep
    // its outer corners back. Icon shows the side that faces -z and these look along +z, hence the
    // half turn for it.
    return {.Name = "FireEyes", .Body = Mirror((lens + frame).Turned(0, 108, 0)).Moved(Forward * .008f),
            .Muzzle = Vec3(0, 0, .03f), .IconTurn = {0, 180, 0}};
}

// Body and nose are separate tubes for the sake of colour and must meet at the same point, radius
// .055 at z .1, since both are open there. The fins' inner edges lie below the body's surface, so
// no gap shows at their roots.
WeaponArt Rocket(std::string name, Color color) {
    Mesh body = Tube(0, {{0, -.24f}, {.036f, -.24f}, {.055f, -.15f}, {.055f, .1f}}, Chalk) +
                Tube(0, {{.055f, .1f}, {.044f, .19f}, {0, .28f}}, color) + Band(0, .028f, -.26f, -.23f, Ember);
    for (int fin = 0; fin < 4; ++fin)
        body += Slab({{-.08f, .045f}, {-.22f, .125f}, {-.28f, .125f}, {-.23f, .03f}}, .012f, color).Turned(0, 0, 90 * fin);
    return {std::move(name), body};
}

}  // namespace

std::vector<WeaponArt> Guns() {
    return {Pistol(), Revolver(), Shotgun(), SemiRiffle(), AssaultRifle(), Launcher(), Lasergun(), RocketLauncher(), Minigun(), FireEyes()};
}

// Unlike the rest, the box stands on height 0, and its rounds are lathed upright, starting at .18,
// the top of the lid. The grenade's two halves are open where they meet, at radius .048, so that
// edge has to stay equal in both.
std::vector<WeaponArt> Ammunition() {
    Mesh box = Block(-.17f, .17f, 0, .17f, .16f, Olive) + Block(-.18f, .18f, .14f, .18f, .175f, Slate);
    for (float z : {-.11f, -.037f, .037f, .11f})
        box += Lathe({{.026f, .18f}, {.026f, .26f}, {.016f, .3f}, {0, .32f}}, 6, Gold).Moved(Forward * z);
    return {Rocket("Rocket", Red), Rocket("HomingRocket", Teal), {"AmmoBox", box},
            {"Grenade", Tube(0, {{0, -.07f}, {.048f, -.07f}, {.048f, 0}}, Gold) + Tube(0, {{.048f, 0}, {.04f, .05f}, {0, .08f}}, Leaf)}};
}
// clang-format on

}  // namespace Art
