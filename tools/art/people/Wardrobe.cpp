#include "art/people/Wardrobe.h"

#include "art/kit/Palette.h"

namespace Art::Wardrobe {

using namespace Level;
using namespace Palette;

// clang-format off
Garment TeeShirt(Color cloth, Color stripe) {
    return {
        .Trunk = {{1.02f,  {1.495f, -.05f}, cloth, {.015f, .003f}, .25f},
                  {1.19f,  1.25f,          stripe, {.0107f, .0092f}}},
        .Arms = {{-.15f,   ArmLevel::Top,  cloth,  {.011f, .004f}},
                 {-.175f,  -.15f,          stripe, {.011f, .011f}}},
    };
}

Garment Jacket(Color cloth, Color ribbing, Color shirt) {
    const Color seam = Shaded(cloth, 0.68f);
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
    return {
        .Legs = {{Ankle,   .33f,  leather, {.007f, .014f}},
                 {.33f,    .375f, Shaded(leather, 1.25f), {.019f, .019f}}},
        .Footwear = Shoes{leather, Ink, leather},
    };
}
// clang-format on

}  // namespace Art::Wardrobe
