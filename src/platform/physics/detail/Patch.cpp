/*
 * Turns the separation of two pieces into up to eight points at which they meet within the step.
 * The constructor measures once, sweeps the moving piece forward if its travel could close the
 * gap, and lets Clip lay one outline over the other's face. Add takes the points back to the start
 * of the step. SmoothOver comes after that and relies on the onFace that ClipToFace has set.
 */
#include "platform/physics/detail/Patch.h"

namespace Platform::Dynamics {
namespace {

// Cosines.
constexpr float Aligned = 0.9999f;
constexpr float Identical = 0.999999f;
constexpr float Walkable = 0.5f;

/// m by which an edge may stand out from a face, or lie under it, and still be a seam.
constexpr float HighestSeam = 0.01f;
constexpr float DeepestSeam = 0.05f;

}  // namespace

Patch::Patch(const Convex& moving, const Convex& met, const Approach& how) : other(met), approach(how) {
    const float length = Length(approach.Travel);
    const Separation start = Separate(moving, other, approach.Skin + length);
    const float closing = std::max(-Dot(approach.Travel, start.Normal), 0.f);
    const float widestGap = approach.Skin + closing;

    // No sweep is needed if the travel does not pass the separating plane or is no longer than the
    // skin. A gap of 0.25 with 0.2 of closing and a skin of 0.01 leaves the patch empty.
    if (closing <= start.Gap || length <= approach.Skin) {
        if (start.Gap <= approach.Skin) Clip(moving, start, Zero, widestGap);
        return;
    }
    // The plane between the two would stop it. Only a sweep tells whether the piece itself would, and where.
    if (const auto impact = Sweep(moving, other, start, approach.Travel / length, length)) {
        const Vec3 advance = approach.Travel * (impact->Distance / length);
        Clip(Shifted(moving, advance), impact->At, advance, widestGap);
    }
}

/// `moving` has been brought forward by `advance`, and the points are taken back by that.
void Patch::Clip(const Convex& moving, const Separation& separation, Vec3 advance, float widestGap) {
    Polygon theirs = Facing(other, separation.Normal);
    if (Dot(theirs.Normal, separation.Normal) > Aligned && ClipToFace(moving, theirs, advance, widestGap)) return;

    const Polygon own = Facing(moving, -separation.Normal);
    if (Dot(own.Normal, separation.Normal) < -Aligned) {
        theirs.ClipTo(own);
        for (const Vec3& point : theirs.Points()) {
            const float gap = Dot(point - own.Corners[0], own.Normal);
            if (gap <= widestGap) Add(point - own.Normal * gap, -own.Normal, gap, advance);
        }
    }
    // Crossing edges or a lone corner offer no face to clip to, so the closest point itself
    // becomes the contact.
    if (IsEmpty()) Add(separation.OnFirst, separation.Normal, separation.Gap, advance);
}

bool Patch::ClipToFace(const Convex& moving, const Polygon& face, Vec3 advance, float widestGap) {
    Polygon own = Facing(moving, -face.Normal);
    own.ClipTo(face);
    for (const Vec3& point : own.Points()) {
        const float gap = Dot(point - face.Corners[0], face.Normal);
        if (gap <= widestGap) Add(point, face.Normal, gap, advance);
    }
    return onFace = !IsEmpty();
}

void Patch::Add(Vec3 onFirst, Vec3 normal, float gap, Vec3 advance) {
    // The way advanced along the normal goes back into the gap: 0 after an advance of 0.2 straight
    // in becomes 0.2.
    points[count++] = {onFirst - advance, onFirst - normal * gap, normal, gap - Dot(advance, normal)};
}

void Patch::SmoothOver(const Patch& floor, const Convex& moving) {
    if (IsEmpty() || floor.IsEmpty() || !floor.onFace) return;
    const TouchPoint& plane = floor.points[0];
    // A patch on a face is kept as ground of its own up to 60 degrees from the floor; an edge must
    // agree almost exactly.
    if (Dot(points[0].Normal, plane.Normal) > (onFace ? Walkable : Identical)) return;

    float height = -Infinity;
    for (const TouchPoint& point : Points())
        height = std::max(height, Dot(point.OnSecond - plane.OnSecond, plane.Normal));
    // A piece that moves down by this much can meet an edge that much deeper under the floor, so
    // the lower bound gives way by it.
    const float dive = std::max(-Dot(approach.Travel, plane.Normal), 0.f);
    if (height > HighestSeam || height < -DeepestSeam - dive) return;

    count = 0;
    const Polygon top = Facing(other, plane.Normal);
    const bool fallsAway = Dot(top.Normal, approach.Travel) > HighestSeam;
    if (Dot(top.Normal, plane.Normal) > Walkable && !fallsAway) {
        // Measured where the whole travel would end, and taken back from there by Add.
        ClipToFace(Shifted(moving, approach.Travel), top, approach.Travel, approach.Skin);
    }
}

}  // namespace Platform::Dynamics
