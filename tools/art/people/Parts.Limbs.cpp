/*
 * Models the right hand and the right shoe, each in a full and a light version. Both are made by
 * lofting rings of corners: the hand from a palm with separate fingers, the shoe from a row of
 * slices that upper and sole share. The hand follows a single bone, while the shoe is divided
 * between foot and toe by how far forward a corner lies.
 */
#include "art/people/Parts.h"

namespace Art {
namespace {

/// A four-sided finger along a path in the plane z = 0.
Mesh Finger(const Outline& path, float halfWidth, float halfThickness, Color tint) {
    // The path needs two points or more, with a distance between neighbours, since the direction
    // is normalized. For a finger pointing straight down, out is +x; that side is narrower and
    // keeps the full tint, while the inside is darker. The root stays open, so it has to be sunk
    // into the palm.
    std::vector<std::vector<Vertex>> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec2 along = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        const Vec3 out = Vec3(-along.y, along.x, 0) * halfThickness, across = Forward * halfWidth, here(path[i], 0);
        const Color inside = Shaded(tint, 0.72f);
        rings.push_back({{.Position = here + out + across * 0.75f, .Tint = tint},
                         {.Position = here - out + across, .Tint = inside},
                         {.Position = here - out - across, .Tint = inside},
                         {.Position = here + out - across * 0.75f, .Tint = tint}});
    }
    return Loft(rings, PlainMaterial, {.CapEnd = true});
}

// Sections are listed from the lowest up, so the cap closes the lower end and the wrist stays
// open.
Mesh Skinned(const Profile& profile, int sides, Color tint) {
    std::vector<std::vector<Vec3>> rings;
    for (const Section& section : profile.Sections) {
        auto& ring = rings.emplace_back();
        for (float bearing : EvenBearings(sides)) ring.push_back(profile.At(section.Y, bearing));
    }
    return Loft(rings, tint, {.CapStart = true});
}

/// A slice across a shoe, in metres.
struct Last {
    // Z runs from the heel, which is negative, to the toe.
    float Z, HalfWidth, Height;
    float Lift = 0;  ///< of the sole off the ground
};

// UpperRing starts where Sole ends, at Lift plus this, so a change here moves both.
constexpr float SoleThickness = 0.024f;

// clang-format off
constexpr Last Lasts[] = {
    {-.068f, .028f, .075f, .003f},
    {-.040f, .047f, .112f},
    {.040f,  .049f, .112f},
    {.120f,  .053f, .066f},
    {.168f,  .044f, .056f, .003f},
    {.192f,  .022f, .044f, .008f},
};
// clang-format on

std::vector<Vec3> UpperRing(const Last& last) {
    // For the slice at z .040 the side runs from .024 m up to .081 m, and the middle reaches .116
    // m. The lower corners use the same .94 of the width as the top of the sole, so the two meet.
    const float low = last.Lift + SoleThickness, shoulder = Lerp(low, last.Height, 0.65f), w = last.HalfWidth;
    return {{w * .94f, low, last.Z},
            {w * .86f, shoulder, last.Z},
            {0, last.Height + .004f, last.Z},
            {-w * .86f, shoulder, last.Z},
            {-w * .94f, low, last.Z}};
}

// Joins the slices pair by pair.
Mesh Sole(Color tint) {
    std::vector<std::vector<Vec3>> rings;
    for (const Last& last : Lasts) {
        const float low = last.Lift, high = low + SoleThickness, w = last.HalfWidth;
        rings.push_back({{w, low, last.Z}, {w * .94f, high, last.Z}, {-w * .94f, high, last.Z}, {-w, low, last.Z}});
    }
    Mesh sole;
    for (size_t i = 1; i < rings.size(); ++i) {
        const auto &a = rings[i - 1], &b = rings[i];
        // The corners are reordered to start at the upper left, go down, across and up again. As
        // the loft is open, the top face is left out, which the upper hides.
        sole += Loft({{a[2], a[3], a[0], a[1]}, {b[2], b[3], b[0], b[1]}}, tint, {.Closed = false});
    }
    // Both ends have the same corner order, so the heel's must be turned round to face backward.
    return sole + Polygon(rings.back(), tint) + Polygon(rings.front(), tint).InsideOut();
}

}  // namespace

Mesh RightFist(Color tint, Detail detail) {
    if (detail == Detail::Light) {
        const Profile mitten{{{-.12f, .03f, .05f, .045f, -.01f}, {.01f, .024f, .032f, .032f}}};
        return BoundTo(RightHand, Skinned(mitten, 4, tint).Smoothed(NoCrease));
    }
    const Profile palm{
        {{-.092f, .016f, .047f, .047f, .008f}, {-.035f, .023f, .046f, .042f, .002f}, {.012f, .021f, .027f, .027f}},
        0.35f};
    Mesh fist = Skinned(palm, 6, tint);

    constexpr float FingerWidth = 0.0225f;
    for (int finger = 0; finger < 4; ++finger) {
        // From the front finger to the last, curl grows from 0 to .012 m, which lifts the knuckle
        // from -.124 to -.112 m and the tip from -.098 to about -.079 m.
        const float curl = 0.004f * finger;
        fist += Finger({{.010f, -.080f + curl / 2}, {-.008f - curl / 2, -.124f + curl}, {-.036f, -.098f + curl * 1.6f}},
                       FingerWidth / 2, 0.0115f, tint)
                    .Moved({0, 0, FingerWidth * (1.5f - finger)});
    }
    // The thumb is swung round first and then leaned, in two calls because the order of turns
    // changes the result. It is moved to the front edge of the palm last.
    fist += Finger({{0, 0}, {.014f, -.046f}, {.004f, -.082f}}, 0.012f, 0.0125f, tint)
                .Turned(0, -115, 0)
                .Turned(-8, 0, -16)
                .Moved({-.006f, -.018f, .032f});
    return BoundTo(RightHand, fist.Smoothed(78));
}

Mesh RightShoe(const Shoes& shoes, Detail detail) {
    Mesh shoe;
    if (detail == Detail::Full) {
        const auto ring = [](int index) { return UpperRing(Lasts[index]); };
        // Slice 3 ends the upper and starts the toecap, so the colours change there without a gap.
        // Both lofts are open below, where the sole closes them.
        shoe += Loft({ring(0), ring(1), ring(2), ring(3)}, shoes.Upper, {.Closed = false, .CapStart = true});
        shoe += Loft({ring(3), ring(4), ring(5)}, shoes.Toecap, {.Closed = false, .CapEnd = true});
        // Upper and sole are smoothed before they are joined, which keeps the edge between them
        // sharp.
        shoe = shoe.Smoothed(85) + Sole(shoes.Sole).Smoothed(50);
    } else {
        const auto ring = [](float z, float height) {
            return std::vector<Vec3>{{.052f, 0, z}, {.034f, height, z}, {-.034f, height, z}, {-.052f, 0, z}};
        };
        // The light shoe stands on the ground without a sole, and has the upper's colour
        // throughout.
        shoe = Loft({ring(-.06f, .13f), ring(.195f, .045f)}, shoes.Upper, {.CapStart = true, .CapEnd = true})
                   .Smoothed(NoCrease);
    }
    return shoe.Changed([](Vertex& corner) {
        // Binding comes after the parts are joined, so upper and sole bend at the same place.
        corner.Skin = BindingAt(corner.Position.z, {{.09f, RightFoot}, {.16f, RightToe}});
    });
}

}  // namespace Art
