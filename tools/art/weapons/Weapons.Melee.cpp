#include "art/weapons/Weapons.h"
#include "art/kit/Palette.h"

namespace Art {
namespace {

using namespace Palette;

/// An upright weapon lies across its icon, tip to the upper right.
WeaponArt Upright(std::string name, Mesh body) {
    return {.Name = std::move(name), .Body = std::move(body), .IconTurn = {70, 90, 0}};
}

// clang-format off
Mesh Shaft(const Outline& profile, Color color) {
    return Lathe(profile, 8, color).Smoothed(50);
}

/// A gloved fist, for the icon of bare hands.
WeaponArt Hand() {
    Mesh fist = BevelledBox(Zero, {.1f, .1f, .05f}, .014f, Flame) + BevelledBox({-.075f, 0, 0}, {.06f, .085f, .06f}, .008f, Navy) +
                BevelledBox({.012f, .04f, -.042f}, {.07f, .03f, .03f}, .009f, Gold);
    for (float y : {-.039f, -.013f, .013f, .039f}) fist += BevelledBox({.045f, y, -.018f}, {.06f, .026f, .05f}, .008f, Gold);
    return {.Name = "Hand", .Body = fist, .IconTurn = {0, 0, 12}};
}

WeaponArt Knife() {
    return Upright("Knife", Shaft({{0, -.075f}, {.024f, -.07f}, {.017f, -.05f}, {.02f, 0}, {.017f, .055f}}, Teal) +
                                BevelledBox({0, .062f, .004f}, {.028f, .018f, .095f}, .006f, Gold) +
                                Slab({{-.018f, .07f}, {.03f, .07f}, {.038f, .24f}, {.02f, .31f}, {-.022f, .37f}}, .008f, Chalk) +
                                Slab({{-.022f, .07f}, {.006f, .07f}, {.008f, .25f}, {-.024f, .35f}}, .013f, Steel));
}

WeaponArt Bat() {
    return Upright("DoubleHand", Shaft({{0, -.18f}, {.032f, -.175f}, {.032f, -.16f}, {.019f, -.15f}, {.02f, .1f}}, Navy) +
                                     Shaft({{.02f, .1f}, {.027f, .24f}, {.045f, .45f}}, Sand) + Shaft({{.045f, .45f}, {.048f, .52f}}, Red) +
                                     Shaft({{.048f, .52f}, {.05f, .72f}, {.038f, .75f}, {0, .76f}}, Sand));
}

WeaponArt BattleAxe() {
    const Mesh blade = Slab({{.02f, .57f}, {.1f, .55f}, {.15f, .47f}, {.19f, .56f}, {.19f, .68f}, {.15f, .77f}, {.1f, .69f}, {.02f, .67f}}, .026f, Red) +
                       Slab({{.14f, .47f}, {.165f, .43f}, {.235f, .54f}, {.235f, .7f}, {.165f, .81f}, {.14f, .77f}}, .01f, Chalk);
    return Upright("BattleAxe", Shaft({{0, -.22f}, {.03f, -.2f}, {.021f, -.17f}, {.021f, .1f}}, Charcoal) +
                                    Shaft({{.019f, .1f}, {.021f, .54f}}, Wood) +
                                    Shaft({{0, .53f}, {.034f, .54f}, {.034f, .7f}, {0, .8f}}, Gold) + blade +
                                    blade.Moved(Down * .62f).Scaled(Vec3(.65f)).Turned(0, 180, 0).Moved(Up * .62f));
}
// clang-format on

}  // namespace

std::vector<WeaponArt> MeleeWeapons() {
    return {Hand(), Knife(), Bat(), BattleAxe()};
}

}  // namespace Art
