#include "art/people/Parts.h"

namespace Art {
namespace {

constexpr float Top = Level::Waist + 0.03f;  ///< m; under the waistband
constexpr float HipLevel = 0.95f;            ///< m; below it the cloth falls clear of the body
constexpr float Puff = 0.045f;               ///< m off the skin at the hips, to clear the thighs
constexpr float HemDepth = 0.03f;            ///< m of the hem's own colour
constexpr float ThighShare = 0.95f;          ///< of the weight that the thighs carry, below ThighTakeOver
constexpr float ThighTakeOver = 0.45f;       ///< of the way from the hips to the hem, where the thighs have it all
constexpr float ThighReach = 0.035f;         ///< m from the middle, from where only the thigh below carries it
/// Of the thighs' share that the back of the cloth gives up to the hips: it hangs from the seat, so that a calf
/// folded up behind a knee, in a crouch or a running stride, passes behind the hem and not through it.
constexpr float BackFreedom = 0.5f;
constexpr float Pleats = 3, PleatShade = 0.07f;

}  // namespace

Mesh SkirtCloth(const Physique& build, const Drape& drape, Detail detail) {
    const bool full = detail == Detail::Full;
    // Close columns at the front and back, where the cloth passes from one thigh to the other: with wide ones a
    // knee that swings forward comes through the face between them.
    const std::vector<float> bearings =
        full ? std::vector<float>{0, 15, 30, 60, 90, 120, 150, 165, 180} : std::vector<float>{0, 60, 120, 180};
    std::vector<float> heights = {drape.Bottom, drape.Bottom + HemDepth, drape.Bottom + HemDepth + 0.001f};
    if (full) heights.push_back(Lerp(drape.Bottom, HipLevel, 0.5f));
    heights.push_back(HipLevel);
    heights.push_back(Top);

    // From the hem up, and from the front round the right side to the back, as a scalp is.
    std::vector<std::vector<Vertex>> rings;
    for (float y : heights) {
        const float fall = InverseLerp(HipLevel, drape.Bottom, y);
        const bool hem = y < drape.Bottom + HemDepth + 0.0005f;
        auto& ring = rings.emplace_back();
        for (float bearing : bearings) {
            Vec3 at = build.Trunk.At(std::max(y, HipLevel), bearing, Puff);
            at.x *= 1 + drape.Flare * fall;
            at.z *= 1 + drape.Flare * fall;
            at.y = y;
            // In the middle both thighs carry the hem alike, so that the halves meet wherever the legs go.
            const float otherThigh = 0.5f * (1 - InverseLerp(0, ThighReach, at.x));
            const Binding thighs = Binding::Between(Binding::To(RightThigh), Binding::To(LeftThigh), otherThigh);
            const float pleat = 1 - PleatShade * (0.5f + 0.5f * std::cos(Radians(bearing * Pleats * 2)));
            ring.push_back({.Position = at,
                            .Tint = Shaded(hem ? drape.Hem : drape.Cloth, pleat),
                            .Skin = Binding::Between(Binding::To(Hips), thighs,
                                                     ThighShare * std::min(fall / ThighTakeOver, 1.f) *
                                                         (1 - BackFreedom * InverseLerp(90, 180, bearing)))});
        }
    }
    return BothSides(Loft(rings, PlainMaterial, {.Closed = false}).Smoothed(full ? 70 : NoCrease));
}

}  // namespace Art
