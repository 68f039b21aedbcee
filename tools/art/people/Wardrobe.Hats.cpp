#include "art/people/Wardrobe.h"
#include "art/kit/Palette.h"
#include "art/people/Parts.h"

// What is worn on the head, made for a head of average build and a little wider than any, so that none pokes through.
namespace Art::Wardrobe {
namespace {

using namespace Palette;

constexpr float HeadDepth = 1.17f;   ///< how much longer than wide a hat is, front to back
constexpr float BackShift = -.006f;  ///< m; the skull reaches further back than forward

/// Spun about the head's vertical middle, from a brim at `base`.
Mesh Crown(const Outline& profile, float base, Color tint, int sides = 10) {
    return Lathe(profile, sides, tint).Smoothed(50).Scaled({1, 1, HeadDepth}).Moved({0, base, BackShift});
}

/// A flat lip at one height, out of a plan in (x, z).
Mesh Brim(const Outline& plan, float y, Color tint) {
    return Extrude(plan, y - .004f, y + .004f, tint, true).Moved({0, 0, BackShift});
}

/// Both lenses in a frame, with the arms back to the ears.
Mesh Spectacles(Color frame, std::optional<Color> lenses) {
    const Profile head = HeadProfile(Physique::Man);
    constexpr float EyeLevel = 1.688f, Spacing = .037f;
    const float front = head.At(EyeLevel, 0).z + .02f;
    const Mesh rim = Lathe({{.018f, -.002f}, {.019f, .002f}, {.015f, .002f}, {.014f, -.002f}}, 8, frame)
                         .Scaled({1, 1, .8f})
                         .Turned(90, 0, 0);
    Mesh half = rim.Scaled({1, 1, .8f}).Moved({Spacing, EyeLevel, front});
    if (lenses) {
        // Both faces of a flat disc, since either may be the front once the head has turned.
        std::vector<Vec3> disc;
        for (Vec2 point : Oval({Spacing, EyeLevel}, {.016f, .013f}, 8))
            disc.push_back({point.x, point.y, front - .001f});
        half += Polygon(disc, *lenses) + Polygon({disc.rbegin(), disc.rend()}, *lenses);
    }
    half += Box({.009f, EyeLevel + .006f, front}, {.008f, .003f, .003f}, frame);
    const Vec3 temple(.09f, EyeLevel + .006f, head.At(EyeLevel, 90).z), ear = head.At(1.675f, 96, .012f);
    half +=
        Rod({Spacing + .018f, EyeLevel + .004f, front - .003f}, temple + Vec3(.006f, 0, 0), .0025f, .0025f, 4, frame) +
        Rod(temple + Vec3(.006f, 0, 0), ear + Vec3(.004f, 0, -.01f), .0025f, .0025f, 4, frame);
    return BoundTo(Head, Mirror(half));
}

}  // namespace

Garment Glasses(Color frame) {
    return {.HeadTrim = Spectacles(frame, std::nullopt)};
}

Garment Sunglasses() {
    return {.HeadTrim = Spectacles(Ink, Charcoal)};
}

Garment Cap(Color cloth, Color front) {
    const Mesh crown = Crown({{.100f, 0}, {.101f, .03f}, {.091f, .068f}, {.060f, .097f}, {0, .108f}}, 1.716f, cloth);
    const Mesh peak = Brim(Oval({0, .118f}, {.072f, .066f}, 8), 1.724f, front);
    return {.Headwear = BoundTo(Head, crown + peak)};
}

Garment Beanie(Color wool) {
    const Color rib = Shaded(wool, .82f);
    return {
        .Headwear = BoundTo(
            Head, Crown({{.101f, 0}, {.102f, .028f}}, 1.70f, rib) +
                      Crown({{.100f, .026f}, {.097f, .055f}, {.08f, .09f}, {.045f, .108f}, {0, .112f}}, 1.70f, wool))};
}

Garment Fedora(Color felt, Color band) {
    const Mesh crown = Crown({{.098f, 0}, {.096f, .07f}, {.086f, .09f}, {.05f, .096f}, {0, .096f}}, 1.732f, felt, 12);
    const Mesh ribbon = Crown({{.0995f, .004f}, {.0985f, .024f}}, 1.732f, band, 12);
    return {.Headwear = BoundTo(Head, crown + ribbon + Brim(Oval({0, 0}, {.148f, .16f}, 12), 1.734f, felt))};
}

Garment Bandana(Color cloth) {
    const Profile head = HeadProfile(Physique::Man);
    std::vector<std::vector<Vec3>> strap(2);
    for (float bearing : {0, 38, 65, 95, 135, 180}) {
        strap[0].push_back(head.At(1.735f, bearing, .014f));
        strap[1].push_back(head.At(1.765f, bearing, .016f));
    }
    const Mesh knot = Ellipsoid({0, 1.745f, -.118f}, {.022f, .018f, .014f}, 6, 3, Shaded(cloth, .85f)) +
                      Polygon({{.004f, 1.74f, -.12f}, {.03f, 1.66f, -.13f}, {.01f, 1.67f, -.125f}}, cloth) +
                      Polygon({{.004f, 1.74f, -.12f}, {.01f, 1.67f, -.125f}, {.03f, 1.66f, -.13f}}, cloth);
    return {.Headwear = BoundTo(Head, Mirror(Loft(strap, cloth, {.Closed = false}).Smoothed(60) + knot))};
}

}  // namespace Art::Wardrobe
