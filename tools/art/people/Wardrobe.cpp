/*
 * Builds garments as plain data: a function here fills in the members of a Garment that its
 * clothes cover and leaves the rest at their defaults. Bands give a lower end, an upper end, a
 * colour and a pair of numbers; patches give corner points and a colour. Nothing is shared between
 * calls, but Flannel starts from Shirt and Suit takes its legs from Trousers, so a change to
 * either of those shows in two garments. Designated initialisers must name the members in the
 * order in which Garment declares them.
 */
#include "art/people/Wardrobe.h"

#include "art/kit/Palette.h"

namespace Art::Wardrobe {

using namespace Level;
using namespace Palette;

// clang-format off
Garment TeeShirt(Color cloth, Color stripe) {
    // The chest stripe lies within the cloth, and its pair is the cloth's own read off at the
    // stripe's two ends. The cloth goes from .015 at 1.02 to .003 at 1.495, so 1.19 gives .015 -
    // .012 * .17 / .475 = .0107, and 1.25 gives .0092. Work both out again if the cloth's ends or
    // pair change.
    return {
        .Trunk = {{1.02f,  {1.495f, -.05f}, cloth, {.015f, .003f}, .25f},
                  {1.19f,  1.25f,          stripe, {.0107f, .0092f}}},
        .Arms = {{-.15f,   ArmLevel::Top,  cloth,  {.011f, .004f}},
                 {-.175f,  -.15f,          stripe, {.011f, .011f}}},
    };
}

Garment Jacket(Color cloth, Color ribbing, Color shirt) {
    const Color seam = Shaded(cloth, 0.68f);
    // Neighbouring parts share their edges: ribbing gives way to cloth at 1.04 and at -.50 on the
    // arm, and the strip of shirt ends along the very line, from .030 to .046, where the ribbed
    // edge begins. Move both sides of such an edge together, or a gap opens.
    return {
        .Trunk = {{Waist,  1.04f,           ribbing, {.012f, .012f}},
                  {1.04f,  {1.50f, -.035f}, cloth,   {.024f, .010f}, .55f},
                  {{1.50f, -.035f}, {1.555f, -.075f}, ribbing, {.010f, .018f}}},
        .Arms = {{-.50f,   ArmLevel::Top,   cloth,   {.018f, .011f}, .8f},
                 {-.19f,   -.165f,          shirt,   {.0142f, .014f}},
                 {-.54f,   -.50f,           ribbing, {.005f, .006f}}},
        .TrunkPatches = {{{{0, Waist}, {0, 1.464f}, {.046f, 1.464f}, {.030f, Waist}}, shirt, 0, 3},
                         {{{.030f, Waist}, {.046f, 1.464f}, {.056f, 1.464f}, {.040f, Waist}}, ribbing, 0, 3},
                         {{{.095f, 1.16f}, {.106f, 1.165f}, {.135f, 1.085f}, {.124f, 1.08f}}, seam, 0, 3},
                         {{{0, 1.385f}, {0, 1.397f}, {.19f, 1.422f}, {.19f, 1.41f}}, seam, 180, 3}},
    };
}

Garment Jeans(Color denim) {
    // The faded cuff reaches up to .13 while the denim starts at .125, so the two overlap by .005
    // and leave no bare ring between them.
    return {
        .Trunk = {{Waist,  1.03f, Leather, {.009f, .009f}}},
        .Legs = {{.125f,   Waist, denim,   {.014f, .005f}, .7f},
                 {.095f,   .13f,  Lerp(denim, Chalk, .35f), {.018f, .018f}}},
        .TrunkPatches = {{{{0, .996f}, {0, 1.024f}, {.02f, 1.024f}, {.02f, .996f}}, Steel}},
        .LegPatches = {{{{-.04f, .955f}, {-.125f, .96f}, {-.122f, .885f}, {-.083f, .865f}, {-.045f, .88f}}, Shaded(denim, .8f), 180, 3}},
    };
}

Garment Trainers(Color upper) {
    return {.Footwear = Shoes{upper, Chalk, Chalk}};
}

Garment Boots(Color leather) {
    // Boots fill Legs as well as Footwear, since the shaft climbs the leg. The shaft and its paler
    // top meet at .33.
    return {
        .Legs = {{Ankle,   .33f,  leather, {.007f, .014f}},
                 {.33f,    .375f, Shaded(leather, 1.25f), {.019f, .019f}}},
        .Footwear = Shoes{leather, Ink, leather},
    };
}

Garment Brogues(Color leather) {
    return {.Footwear = Shoes{leather, Shaded(leather, .55f), Shaded(leather, 1.15f)}};
}

Garment TankTop(Color cloth) {
    // The trim covers the top .025 of the cloth, from 1.445 to 1.47. Its .004 stays just above the
    // .0035 or so that the cloth's pair has come down to at 1.445.
    return {.Trunk = {{1.02f, {1.47f, -.08f}, cloth, {.012f, .003f}, .2f},
                      {{1.445f, -.08f}, {1.47f, -.08f}, Shaded(cloth, .8f), {.004f, .004f}}}};
}

Garment Shirt(Color cloth, Color buttons) {
    const Color fold = Shaded(cloth, .86f);
    // The buttons, from .004 to .009 across, straddle the edge of the front strip, which ends at
    // .007. Their last number is 4 where the strip has 3.
    return {
        .Trunk = {{1.0f,   {1.50f, -.04f}, cloth, {.012f, .006f}, .3f},
                  {{1.47f, -.04f}, {1.55f, -.05f}, fold, {.007f, .017f}}},
        .Arms = {{-.53f,   ArmLevel::Top,  cloth, {.013f, .005f}, .4f},
                 {-.555f,  -.53f,          fold,  {.008f, .009f}}},
        .TrunkPatches = {{{{0, 1.0f}, {0, 1.46f}, {.007f, 1.46f}, {.007f, 1.0f}}, fold, 0, 3},
                         {{{.004f, 1.30f}, {.004f, 1.31f}, {.009f, 1.31f}, {.009f, 1.30f}}, buttons, 0, 4},
                         {{{.004f, 1.17f}, {.004f, 1.18f}, {.009f, 1.18f}, {.009f, 1.17f}}, buttons, 0, 4},
                         {{{.05f, 1.33f}, {.05f, 1.40f}, {.11f, 1.40f}, {.11f, 1.33f}}, fold, 0, 3}},
    };
}

Garment Flannel(Color cloth, Color check) {
    Garment shirt = Shirt(cloth, Ink);
    // Replaces the sleeves that Shirt made instead of adding to them, for those reach down to -.53
    // with a cuff below and would still show under the roll at -.37. This has to come before the
    // check is added to Arms, or the assignment would throw that stripe away.
    shirt.Arms = {{-.34f, ArmLevel::Top, cloth, {.014f, .005f}, .5f}, {-.37f, -.34f, check, {.02f, .02f}, .6f}};
    // The stripes repeat the pair and the last number of the cloth they cross, here Shirt's .012,
    // .006 and .3, so a change to Shirt's trunk has to be copied here. They run from 1.14 to 1.175
    // and from 1.34 to 1.375.
    for (float y : {1.14f, 1.34f}) shirt.Trunk.push_back({y, y + .035f, check, {.012f, .006f}, .3f});
    for (float y : {-.14f}) shirt.Arms.push_back({y, y + .035f, check, {.014f, .005f}, .5f});
    for (float x : {.06f, .14f})
        shirt.TrunkPatches.push_back({{{x, 1.0f}, {x, 1.48f}, {x + .025f, 1.48f}, {x + .025f, 1.0f}}, check, 0, 2});
    return shirt;
}

Garment Hoodie(Color cloth, Color ribbing) {
    const Color shade = Shaded(cloth, .8f);
    // The hood lies folded behind the neck.
    const Mesh hood = Ellipsoid({0, 1.545f, -.085f}, {.11f, .06f, .055f}, 8, 4, shade).Smoothed(80);
    // The pocket and the cord are flat patches, while the hood is a mesh of its own and so goes in
    // as trim, bound to the chest.
    return {
        .Trunk = {{.95f,  1.0f,            ribbing, {.03f, .03f}},
                  {1.0f,  {1.53f, -.02f},  cloth,   {.03f, .014f}, .6f}},
        .Arms = {{-.50f,  ArmLevel::Top,   cloth,   {.022f, .012f}, .7f},
                 {-.54f,  -.50f,           ribbing, {.008f, .012f}}},
        .TrunkPatches = {{{{0, 1.03f}, {0, 1.17f}, {.07f, 1.17f}, {.10f, 1.03f}}, shade, 0, 2},
                         {{{.03f, 1.38f}, {.034f, 1.38f}, {.04f, 1.52f}, {.036f, 1.52f}}, ribbing, 0, 3}},
        .TrunkTrim = BoundTo(Chest, hood),
    };
}

Garment Suit(Color cloth, Color shirt, Color tie) {
    const Color lapel = Shaded(cloth, .78f);
    // The shirt's collar band starts at 1.46, below the jacket's upper end at 1.50, so that no gap
    // shows at the neck. The last numbers of the patches rise from shirt (2) to tie (3) to lapel
    // (4).
    Garment suit{
        .Trunk = {{.97f,  {1.50f, -.10f},  cloth, {.02f, .01f}, .35f},
                  {{1.46f, -.10f}, {1.55f, -.05f}, shirt, {.006f, .017f}}},
        .Arms = {{-.52f,  ArmLevel::Top,   cloth, {.016f, .008f}, .45f},
                 {-.545f, -.52f,           shirt, {.009f, .009f}}},
        .TrunkPatches = {{{{0, 1.26f}, {0, 1.47f}, {.06f, 1.47f}}, shirt, 0, 2},
                         {{{0, 1.18f}, {.013f, 1.21f}, {.012f, 1.45f}, {0, 1.465f}}, tie, 0, 3},
                         {{{.012f, 1.25f}, {.07f, 1.47f}, {.092f, 1.45f}, {.03f, 1.25f}}, lapel, 0, 4},
                         {{{.004f, 1.10f}, {.004f, 1.115f}, {.014f, 1.115f}, {.014f, 1.10f}}, Ink, 0, 4},
                         {{{.09f, 1.08f}, {.09f, 1.095f}, {.15f, 1.095f}, {.15f, 1.08f}}, lapel, 0, 3}},
    };
    const Garment trousers = Trousers(cloth);
    // Only the legs and their creases are taken over. The waistband and buckle of Trousers stay
    // behind, as the jacket's own trunk already covers from .97 upwards.
    suit.Legs = trousers.Legs;
    suit.LegPatches = trousers.LegPatches;
    return suit;
}

Garment Dress(Color cloth, Color hem) {
    return {
        .Trunk = {{.96f,  {1.47f, -.07f},  cloth, {.014f, .004f}, .2f}},
        .Arms = {{-.10f,  ArmLevel::Top,   cloth, {.014f, .004f}}},
        .TrunkPatches = {{{{0, .99f}, {0, 1.03f}, {.16f, 1.03f}, {.16f, .99f}}, hem, 0, 2}},
        .Skirt = Drape{cloth, hem, .56f, .26f},
    };
}

Garment Trousers(Color cloth) {
    // Suit copies Legs and LegPatches from here, so the crease, .006 wide, appears on suits too.
    return {
        .Trunk = {{Waist,  1.03f, Ink,   {.01f, .01f}}},
        .Legs = {{.1f,     Waist, cloth, {.014f, .006f}, .4f}},
        .TrunkPatches = {{{{0, .998f}, {0, 1.022f}, {.016f, 1.022f}, {.016f, .998f}}, Steel, 0, 2}},
        .LegPatches = {{{{-.003f, .12f}, {-.003f, .95f}, {.003f, .95f}, {.003f, .12f}}, Shaded(cloth, .85f), 0, 2}},
    };
}

Garment Shorts(Color cloth) {
    // The hem overlaps the cloth from .6 to .61, and both numbers of its pair are larger than the
    // cloth's.
    return {
        .Trunk = {{Waist,  1.03f, Shaded(cloth, .8f), {.012f, .012f}}},
        .Legs = {{.6f,     Waist, cloth, {.03f, .008f}, .5f},
                 {.585f,   .61f,  Shaded(cloth, .85f), {.032f, .032f}}},
    };
}

Garment Skirt(Color cloth) {
    return {
        .Trunk = {{Waist,  1.05f, cloth, {.016f, .012f}}},
        .Skirt = Drape{cloth, Shaded(cloth, .8f), .58f, .22f},
    };
}

// clang-format on

}  // namespace Art::Wardrobe
