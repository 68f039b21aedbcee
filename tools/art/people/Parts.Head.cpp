/*
 * Shapes the head and draws the face on it. One profile, set by the build's softness, gives the
 * surface, and skull, nose and ears are placed by asking it for points, so they fit whatever the
 * build. Eye, mouth and beard are flat outlines for the right side, laid on the finished full
 * skull and then mirrored. Softness, age and the face's own factors change the outlines and
 * colours, not the order of the work.
 */
#include "art/people/Parts.h"
#include "art/kit/Palette.h"

namespace Art {
namespace {

// Eye and mouth outlines are written around these heights. The beard, the nose and the blush have
// heights of their own, so moving the mouth does not bring them along.
constexpr float EyeLevel = 1.686f, MouthLevel = 1.613f;  ///< m
constexpr float EyeSpacing = 0.037f;                     ///< m from the middle
constexpr Color Flush = Color::Hex(0xc9504a);

/// The shape around its own origin, stretched and put in place.
Outline Placed(Outline shape, Vec2 origin, Vec2 scale = {1, 1}) {
    // The stretch is applied before the shift, so it works around the shape's own origin and
    // leaves the feature in its place.
    for (Vec2& point : shape) point = origin + point * scale;
    return shape;
}

// A softer build gets taller eyes, heavier lashes and a thinner, higher brow. At softness 1 the
// lashes reach (.008 + .0042) * 1.25 = .0153 m above the middle of the eye; the arch lifts the
// brow's lowest point from .016 to .022 m and so keeps them apart. The brow is placed without the
// stretch.
std::vector<Decal> RightEye(const Look& look) {
    const float soft = look.Build->Softness;
    const Vec2 middle(EyeSpacing, EyeLevel), scale(1, Lerp(1, 1.25f, soft));
    const float lid = Lerp(0.003f, 0.0042f, soft), arch = Lerp(0, 0.006f, soft);
    const float brow = Lerp(0.010f, 0.005f, soft) * look.Face.Brows;
    const Color lashes = Lerp(Palette::Ink, look.Skin, 0.12f);
    std::vector<Decal> eye{
        {Placed({{-.017f, -.004f}, {-.011f, .007f}, {.011f, .008f}, {.018f, -.001f}, {.004f, -.008f}}, middle, scale),
         Palette::Chalk},
        {Placed(Oval({-.001f, .0005f}, {.0085f, .0082f}, 6), middle, scale), look.Eyes, 0, 2},
        {Placed(Oval({.002f, .003f}, {.0026f, .0026f}, 4), middle, scale), White, 0, 3},
        {Placed({{-.015f, .0055f}, {-.010f, .007f + lid}, {.012f, .008f + lid}, {.019f + lid * soft, .0055f}}, middle,
                scale),
         lashes, 0, 4},
        {Placed({{-.022f, .016f + arch},
                 {-.021f, .016f + arch + brow},
                 {.010f, .022f + arch + brow},
                 {.027f, .020f + arch}},
                middle),
         Lerp(look.Hair, Palette::Ink, 0.35f)},
    };
    // At age 0 the lines would have the skin's own colour, so they are left out. At 0.5 they have
    // 0.89 of its brightness.
    if (look.Face.Age > 0) {
        const Color line = Shaded(look.Skin, 1 - 0.22f * look.Face.Age);
        eye.push_back({Placed({{-.013f, -.012f}, {.012f, -.012f}, {.015f, -.0145f}, {-.010f, -.015f}}, middle), line});
        eye.push_back({Placed({{.021f, -.002f}, {.030f, -.006f}, {.031f, -.004f}, {.022f, 0}}, middle), line});
    }
    return eye;
}

// Points that belong to the middle of the mouth must keep x at 0, or the mirrored half would
// overlap this one or leave a gap.
std::vector<Decal> RightHalfOfMouth(const Look& look) {
    const float soft = look.Build->Softness;
    const Vec2 middle(0, MouthLevel);
    const Color lips = Shaded(Lerp(look.Skin, Flush, Lerp(0.2f, 0.75f, soft)), 0.94f);
    std::vector<Decal> mouth{
        {Placed({{0, .0045f * soft}, {.006f, .001f + .005f * soft}, {.021f, .002f}, {.011f, -.008f}, {0, -.009f}},
                middle),
         lips, 0, 2},
        {Placed({{0, .0005f}, {.026f, .004f}, {.013f, -.002f}, {0, -.0028f}}, middle), Shaded(lips, 0.5f), 0, 3},
    };
    if (look.Face.Age > 0) {
        const Color fold = Shaded(look.Skin, 1 - 0.2f * look.Face.Age);
        // This fold runs from 1.643 m, beside the wing of the nose, down to 1.615 m, just outside
        // the corner of the mouth.
        mouth.push_back({Placed({{.024f, .030f}, {.027f, .030f}, {.033f, .002f}, {.030f, .002f}}, middle), fold, 0, 2});
    }
    return mouth;
}

/// Drawn over the skin and under the lips. Each piece is convex, as a decal must be.
std::vector<Decal> RightHalfOfBeard(const Look& look) {
    // Outlines here are heights above the ground, not offsets from the mouth. The chin piece ends
    // at 1.602 m, under the lower lip's edge at 1.604 m, and the jaw piece starts at 1.598 m, so
    // the two overlap by 4 mm and no skin shows between them.
    const Color hair = Lerp(look.Hair, Palette::Ink, 0.15f);
    const Outline moustache{{0, 1.6195f}, {.021f, 1.6155f}, {.029f, 1.617f}, {.025f, 1.627f}, {0, 1.631f}};
    const Outline chin{{0, 1.552f}, {.030f, 1.552f}, {.060f, 1.566f}, {.072f, 1.602f}, {0, 1.602f}};
    const Outline jaw{{.045f, 1.598f}, {.072f, 1.598f}, {.089f, 1.668f}, {.079f, 1.670f}};
    switch (look.Face.Beard) {
        case FacialHair::None: return {};
        case FacialHair::Stubble: {
            // Stubble uses the same three shapes as the full beard, in a colour 30% of the way
            // from skin to hair.
            const Color shadow = Lerp(look.Skin, hair, 0.3f);
            return {{chin, shadow}, {jaw, shadow}, {moustache, shadow}};
        }
        case FacialHair::Moustache: return {{moustache, hair, 0, 4}};
        case FacialHair::Beard: return {{chin, hair}, {jaw, hair}, {moustache, hair, 0, 4}};
    }
    return {};
}

Mesh RightHalfOfNose(const Look& look, const Profile& head) {
    const float size = Lerp(1, 0.72f, look.Build->Softness) * look.Face.Nose;
    // Size scales the width and how far the nose stands out, but not its heights. With softness 1
    // and Nose 1 the tip stands .023 * .72 = .0166 m out from the face. Points with a negative
    // distance are sunk into the skin, so the edge of the nose shows no gap.
    const auto at = [&](float x, float y, float out) { return Vec3(x * size, y, head.At(y, 0).z + out * size); };
    const Vec3 bridge = at(0, 1.700f, -.001f), ridge = at(.007f, 1.692f, -.003f), tip = at(0, 1.648f, .023f);
    const Vec3 corner = at(.008f, 1.647f, .019f), wing = at(.019f, 1.642f, -.005f), root = at(0, 1.636f, -.001f);
    const Color tint = Lerp(look.Skin, Flush, 0.08f);
    return Polygon({bridge, tip, corner, ridge}, tint) + Polygon({ridge, corner, wing}, Shaded(tint, 0.95f)) +
           Polygon({tip, root, wing, corner}, Shaded(tint, 0.78f));
}

Mesh RightEar(const Look& look, const Profile& head) {
    // Turned while still at the origin, then carried to the side of the head, whose width there
    // follows the build.
    return Ellipsoid(Zero, {.009f, .027f, .017f}, 4, 3, Lerp(look.Skin, Flush, 0.12f))
        .Smoothed(90)
        .Turned(-12, -25, -10)
        .Moved(head.At(1.672f, 96, 0.004f));
}

}  // namespace

Profile HeadProfile(const Physique& build) {
    // Full softness narrows the jaw by 20% and the cheeks by 8%, and raises the chin by 10 mm.
    // From 1.772 m up the head is the same for each build.
    const float jaw = Lerp(1, 0.8f, build.Softness), cheek = Lerp(1, 0.92f, build.Softness);
    const float chin = Lerp(1.560f, 1.570f, build.Softness);
    // clang-format off
    return {{
        // y     side           front  back   x  z
        {chin,   .034f * jaw,   .026f, .030f, 0, .062f},
        {1.588f, .066f * jaw,   .064f, .060f, 0, .032f, true},
        {1.635f, .079f * cheek, .091f, .080f, 0, .008f},
        {1.668f, .085f * cheek, .096f, .098f, 0, 0, true},
        {1.730f, .084f * cheek, .099f, .106f},
        {1.772f, .072f,         .084f, .092f, 0, 0, true},
        {1.798f, .044f,         .048f, .058f},
        {1.806f, 0,             0,     0},
    }, 0.22f};
    // clang-format on
}

Mesh Skull(const Look& look, Detail detail) {
    constexpr float UnderHair = 1.772f;  ///< m; every style covers what is higher
    const Profile head = HeadProfile(*look.Build);
    // Bearings past 180 are the other side's: 322 is 38 mirrored, 295 is 65. They must stay in
    // step with the hairline's bearings, or the skull could show through the scalp.
    const std::vector<float> bearings = detail == Detail::Full
                                            ? std::vector<float>{0, 38, 65, 95, 135, 180, 225, 265, 295, 322}
                                            : std::vector<float>{0, 65, 135, 180, 225, 295};
    std::vector<std::vector<Vertex>> rings;
    for (float y : head.Heights(detail)) {
        // Stopping here relies on the heights coming in rising order. A row at exactly 1.772 m is
        // still made.
        if (y > UnderHair) break;
        auto& ring = rings.emplace_back();
        for (float bearing : bearings) {
            // The blush is strongest at 1.645 m and 42 degrees to either side. A corner at 1.635 m
            // and bearing 38 gets .71 * .87 = .62 of it, so its colour moves about 8% toward
            // Flush.
            const float blush = InverseLerp(0.035f, 0, std::abs(y - 1.645f)) *
                                InverseLerp(30, 0, std::abs(std::abs(DeltaAngle(0, bearing)) - 42));
            ring.push_back({.Position = head.At(y, bearing), .Tint = Lerp(look.Skin, Flush, 0.13f * blush)});
        }
    }
    // Capped at the chin and left open at the top, where the hair covers it.
    return BoundTo(Head, Loft(rings, PlainMaterial, {.CapStart = true}).Smoothed(80));
}

Mesh Features(const Look& look) {
    const Profile head = HeadProfile(*look.Build);
    // The outlines are laid on the full skull, so they fit that surface and not the coarser light
    // one.
    const Mesh skull = Skull(look, Detail::Full);
    Mesh half = RightEar(look, head);
    for (const auto& decals : {RightHalfOfBeard(look), RightEye(look), RightHalfOfMouth(look)})
        for (const Decal& decal : decals) half += decal.On(skull);
    // The nose is mirrored before it is smoothed, so its ridge is treated as one surface. The ears
    // have had their own smoothing, and the outlines get none.
    return BoundTo(Head, Mirror(half) + Mirror(RightHalfOfNose(look, head)).Smoothed(60));
}

}  // namespace Art
