/*
 * Builds a head of hair as one mesh bound to the head. The style picks a table with the hairline,
 * the thickness and the tufts; the scalp is then raised off the same head profile that the skull
 * is made from, and the tufts are added to it in table order. The scalp is worked out for one side
 * and mirrored, while tufts stand just where the table puts them. The skull ends at 1.772 m, so a
 * hairline above that height would leave a gap at the crown.
 */
#include "art/people/Parts.h"

namespace Art {
namespace {

// Outward means away from this point, both for the thickness of the scalp and for the upper side
// of a tuft, so moving it tilts the hair of each style.
constexpr Vec3 SkullMiddle{0, 1.69f, 0};
// Factors on the hair's tint: the scalp is darkest low down, and a tuft is lightest at its tip.
constexpr float RootShade = 0.74f, TipShade = 1.12f;

/// A tuft along a path. Each point gives its half width in w, and the tuft ends in a tip.
using Lock = std::vector<Vec4>;

struct Cut {
    // Scalp picks these by position, so a new cut must keep the same seven bearings in the same
    // order. Entries 0, 2, 5 and 6, which are bearings 0, 65, 135 and 180, make the light level
    // and match the light skull.
    Vec2 Hairline[7];         ///< bearing and height, from the forehead round to the nape
    float Thickness;          ///< m, on top
    std::vector<Lock> Locks;  ///< the first also shows from afar
};

// clang-format off
const Cut Windswept{
    {{0, 1.752f}, {38, 1.762f}, {65, 1.722f}, {78, 1.660f}, {95, 1.700f}, {135, 1.622f}, {180, 1.602f}}, 0.016f,
    {
        {{.004f, 1.770f, .080f, .038f},   {.010f, 1.828f, .050f, .050f},   {.022f, 1.862f, -.060f, 0}},
        {{.048f, 1.765f, .060f, .030f},   {.058f, 1.808f, .015f, .038f},   {.070f, 1.826f, -.085f, 0}},
        {{-.042f, 1.765f, .064f, .032f},  {-.048f, 1.816f, .022f, .042f},  {-.052f, 1.842f, -.080f, 0}},
        {{0, 1.800f, .010f, .040f},       {0, 1.812f, -.058f, .048f},      {.008f, 1.816f, -.150f, 0}},
        {{.052f, 1.775f, -.010f, .032f},  {.058f, 1.772f, -.072f, .036f},  {.052f, 1.764f, -.148f, 0}},
        {{-.052f, 1.775f, -.010f, .032f}, {-.058f, 1.772f, -.072f, .036f}, {-.056f, 1.770f, -.144f, 0}},
        {{0, 1.780f, -.066f, .036f},      {0, 1.758f, -.110f, .040f},      {-.004f, 1.738f, -.158f, 0}},
    }};

// Four tufts laid from front to back, which sweep from positive x across to negative x. The front
// one comes first, so it is the one kept at a distance.
const Cut Crop{
    {{0, 1.756f}, {38, 1.762f}, {65, 1.722f}, {78, 1.668f}, {95, 1.702f}, {135, 1.640f}, {180, 1.628f}}, 0.013f,
    {
        {{.052f, 1.778f, .052f, .024f},   {0, 1.792f, .084f, .034f},       {-.070f, 1.782f, .092f, 0}},
        {{.054f, 1.782f, .010f, .026f},   {-.008f, 1.810f, .040f, .042f},  {-.084f, 1.796f, .048f, 0}},
        {{.054f, 1.780f, -.030f, .026f},  {-.008f, 1.808f, -.016f, .044f}, {-.086f, 1.784f, -.010f, 0}},
        {{.036f, 1.776f, -.062f, .024f},  {-.012f, 1.790f, -.066f, .034f}, {-.068f, 1.760f, -.072f, 0}},
    }};

// The tail comes first because the outline needs it from afar. It narrows to a half width of .032,
// swells to .058 below that and runs out at 1.515 m; the other two tufts fall on either side of
// the face.
const Cut Ponytail{
    {{0, 1.764f}, {38, 1.742f}, {65, 1.702f}, {78, 1.676f}, {95, 1.694f}, {135, 1.622f}, {180, 1.612f}}, 0.022f,
    {
        {{0, 1.748f, -.095f, .036f},      {0, 1.764f, -.132f, .032f},      {0, 1.728f, -.164f, .058f},
         {0, 1.635f, -.150f, .056f},      {0, 1.515f, -.126f, 0}},
        {{.030f, 1.786f, .060f, .020f},   {-.028f, 1.760f, .096f, .032f},  {-.074f, 1.712f, .068f, .024f}, {-.080f, 1.615f, .048f, 0}},
        {{.022f, 1.786f, .060f, .018f},   {.064f, 1.740f, .074f, .026f},   {.082f, 1.625f, .048f, 0}},
    }};
// Short enough to show the shape of the skull, so it has no locks.
const Cut Buzz{
    {{0, 1.752f}, {38, 1.758f}, {65, 1.718f}, {78, 1.668f}, {95, 1.700f}, {135, 1.640f}, {180, 1.628f}}, 0.006f, {}};

/// A scalp of the skin's colour, which only rounds the crown off.
const Cut Bald{
    {{0, 1.770f}, {38, 1.770f}, {65, 1.766f}, {78, 1.764f}, {95, 1.764f}, {135, 1.762f}, {180, 1.760f}}, 0.002f, {}};

// Tufts are not mirrored, so both sides are written out as pairs with x negated. The last one has
// no partner: it crosses the forehead from x .040 to -.076.
const Cut Bob{
    {{0, 1.752f}, {38, 1.740f}, {65, 1.690f}, {78, 1.640f}, {95, 1.610f}, {135, 1.600f}, {180, 1.600f}}, 0.02f,
    {
        {{0, 1.800f, -.030f, .060f},      {0, 1.740f, -.112f, .070f},      {0, 1.600f, -.118f, 0}},
        {{.060f, 1.790f, .020f, .040f},   {.098f, 1.700f, .010f, .040f},   {.094f, 1.590f, .024f, 0}},
        {{-.060f, 1.790f, .020f, .040f},  {-.098f, 1.700f, .010f, .040f},  {-.094f, 1.590f, .024f, 0}},
        {{.070f, 1.760f, -.060f, .040f},  {.092f, 1.680f, -.080f, .040f},  {.080f, 1.590f, -.070f, 0}},
        {{-.070f, 1.760f, -.060f, .040f}, {-.092f, 1.680f, -.080f, .040f}, {-.080f, 1.590f, -.070f, 0}},
        {{.040f, 1.800f, .060f, .030f},   {-.020f, 1.790f, .096f, .034f},  {-.076f, 1.735f, .088f, 0}},
    }};

/// Gathered into a knot at the back of the crown.
const Cut Bun{
    {{0, 1.760f}, {38, 1.746f}, {65, 1.706f}, {78, 1.680f}, {95, 1.698f}, {135, 1.640f}, {180, 1.626f}}, 0.012f,
    {
        {{0, 1.770f, -.088f, .044f},      {0, 1.800f, -.124f, .052f},      {0, 1.772f, -.162f, 0}},
        {{.030f, 1.792f, .050f, .016f},   {.070f, 1.760f, .060f, .018f},   {.086f, 1.700f, .030f, 0}},
    }};

/// Down past the shoulders at the back, and framing the face at the front.
const Cut Long{
    {{0, 1.764f}, {38, 1.742f}, {65, 1.702f}, {78, 1.676f}, {95, 1.660f}, {135, 1.600f}, {180, 1.590f}}, 0.02f,
    {
        {{0, 1.790f, -.060f, .064f},      {0, 1.700f, -.126f, .074f},      {0, 1.560f, -.120f, .066f},
         {0, 1.430f, -.100f, 0}},
        {{.066f, 1.760f, .020f, .030f},   {.094f, 1.640f, -.010f, .034f},  {.092f, 1.500f, -.020f, 0}},
        {{-.066f, 1.760f, .020f, .030f},  {-.094f, 1.640f, -.010f, .034f}, {-.092f, 1.500f, -.020f, 0}},
        {{.030f, 1.794f, .060f, .024f},   {-.040f, 1.772f, .098f, .030f},  {-.088f, 1.700f, .070f, 0}},
    }};

/// A round mass of tight curls: a thick scalp, which any lock would only break up.
const Cut Curls{
    {{0, 1.758f}, {38, 1.752f}, {65, 1.712f}, {78, 1.672f}, {95, 1.690f}, {135, 1.636f}, {180, 1.620f}}, 0.04f, {}};

/// Combed straight back and shining.
const Cut Slick{
    {{0, 1.762f}, {38, 1.760f}, {65, 1.716f}, {78, 1.668f}, {95, 1.700f}, {135, 1.630f}, {180, 1.618f}}, 0.012f,
    {
        {{0, 1.790f, .060f, .040f},       {0, 1.812f, -.010f, .050f},      {0, 1.780f, -.110f, .030f},
         {0, 1.700f, -.124f, 0}},
        {{.050f, 1.782f, .040f, .026f},   {.066f, 1.786f, -.030f, .030f},  {.060f, 1.730f, -.104f, 0}},
        {{-.050f, 1.782f, .040f, .026f},  {-.066f, 1.786f, -.030f, .030f}, {-.060f, 1.730f, -.104f, 0}},
    }};
// clang-format on

const Cut& CutOf(HairStyle style) {
    // The tables last as long as the program, so handing out a reference is fine. A style without
    // a case of its own gets Slick.
    switch (style) {
        case HairStyle::Windswept: return Windswept;
        case HairStyle::Crop: return Crop;
        case HairStyle::Ponytail: return Ponytail;
        case HairStyle::Bald: return Bald;
        case HairStyle::Buzz: return Buzz;
        case HairStyle::Bob: return Bob;
        case HairStyle::Bun: return Bun;
        case HairStyle::Long: return Long;
        case HairStyle::Curls: return Curls;
        default: return Slick;
    }
}

// Makes rows of corners from the lowest height up, each row running from the forehead round one
// side to the nape.
Mesh Scalp(const Cut& cut, const Profile& head, Color tint, Detail detail) {
    const bool full = detail == Detail::Full;
    // It has the same heights and bearings as the skull, which would otherwise cut through it.
    const std::vector<int> columns = full ? std::vector{0, 1, 2, 3, 4, 5, 6} : std::vector{0, 2, 5, 6};
    std::vector<float> heights = head.Heights(detail);
    // An extra first row, which the clamp below lifts to the hairline and which gets no depth. It
    // lies on the skin, and the next row stands off it, so the hair has a closed rim instead of a
    // floating edge.
    if (full) heights.insert(heights.begin(), 0);
    std::vector<std::vector<Vertex>> rings;
    for (float y : heights) {
        auto& ring = rings.emplace_back();
        for (int i : columns) {
            // Rows under the hairline are raised to it. With Crop, whose nape is at 1.628 m, a row
            // at 1.588 m lands on 1.628 m there, so the neck stays bare while the rows keep equal
            // numbers of corners for the loft.
            const Vec3 onSkin = head.At(std::max(y, cut.Hairline[i].y), cut.Hairline[i].x);
            // Hair is half as thick at 1.62 m as at 1.76 m. At 1.69 m the factor is 0.75, so
            // Crop's .013 m becomes about .0098 m, and the light level's 1.5 makes that about
            // .0146 m.
            const float depth = y == 0 ? 0 : cut.Thickness * Lerp(0.5f, 1, InverseLerp(1.62f, 1.76f, onSkin.y));
            ring.push_back({.Position = onSkin + Normalized(onSkin - SkullMiddle) * (full ? depth : 1.5f * depth),
                            .Tint = Shaded(tint, Lerp(RootShade, 1, InverseLerp(1.62f, 1.8f, onSkin.y)))});
        }
    }
    // The loft is left open because it covers one side. Smoothing comes after the mirroring, when
    // both sides of the seams at forehead and nape are there.
    return Mirror(Loft(rings, PlainMaterial, {.Closed = false})).Smoothed(full ? 55 : NoCrease);
}

// Sweeps a flattened diamond along the path. A lock needs two points or more, since the shade
// divides by the number of steps between them.
Mesh Tuft(const Lock& lock, Color tint) {
    constexpr float Flatness = 0.62f;
    std::vector<std::vector<Vertex>> rings;
    for (size_t i = 0; i < lock.size(); ++i) {
        const Vec3 here(lock[i]);
        // The direction runs from the point before to the point after, which turns the rings
        // evenly through a bend; at either end the point itself stands in for the missing
        // neighbour.
        const Vec3 along(lock[std::min(i + 1, lock.size() - 1)] - lock[i > 0 ? i - 1 : 0]);
        const Quat frame = LookRotation(along, here - SkullMiddle);
        // With three points the shades are 0.9, 1.01 and 1.12.
        const float shade = Lerp(0.9f, TipShade, static_cast<float>(i) / (lock.size() - 1));
        auto& ring = rings.emplace_back();
        for (Vec3 way : {Right, Up * Flatness, Left, Down * Flatness}) {
            // The outward corner alone gets the full shade. The two at the sides have a y of 0 and
            // count as lower ones, which leaves a light ridge along the tuft.
            ring.push_back(
                {.Position = here + frame * way * lock[i].w, .Tint = Shaded(tint, way.y > 0 ? shade : shade * 0.88f)});
        }
    }
    // The last ring has no width and closes by itself, so just the root needs a cap.
    return Loft(rings, PlainMaterial, {.CapStart = true}).Smoothed(62);
}

}  // namespace

Mesh Hair(const Look& look, Detail detail) {
    const Cut& cut = CutOf(look.Style);
    // A bald scalp is still needed, as it closes the crown that the skull leaves open; it takes
    // the skin's colour. Look.Hair keeps its use even then, for the brows and the beard.
    const Color tint = look.Style == HairStyle::Bald ? look.Skin : look.Hair;
    Mesh hair = Scalp(cut, HeadProfile(*look.Build), tint, detail);
    for (const Lock& lock : cut.Locks) {
        hair += Tuft(lock, tint);
        // The light level stops after the first tuft, so the order within a table decides what is
        // seen from afar.
        if (detail == Detail::Light) break;
    }
    return BoundTo(Head, hair);
}

}  // namespace Art
