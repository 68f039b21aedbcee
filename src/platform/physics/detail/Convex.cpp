/*
 * Supplies the geometry behind touch detection: which outline a piece turns in a direction, what
 * lies over a face, where two segments come nearest and what a segment runs through. A piece's
 * Facing yields a Polygon, which ClipTo cuts to another one. Both ClipTo and Covers rest on
 * EdgeSide, so corners must run counterclockwise as seen from the tip of the normal.
 */
#include "platform/physics/detail/Convex.h"

#include <utility>

namespace Platform::Dynamics {
namespace {

/// m by which a face reaches past its edges, so that nothing slips between two neighbours.
constexpr float Overlap = 2e-4f;
constexpr float NoLengthSquared = 1e-12f;

/// How far inside one edge of a face a point lies, times the edge's length.
struct EdgeSide {
    // The normal crossed with the edge points into the face. It keeps the edge's length, so the
    // slack is scaled by the same length and stays 2e-4 m wide on short and long edges alike. An
    // outline without a normal gets zero for both, and then every point counts as inside.
    EdgeSide(const Polygon& face, int edge)
        : start(face.Corners[edge]),
          inward(Cross(face.Normal, face.Corners[(edge + 1) % face.Count] - start)),
          slack(Overlap * Length(inward)) {}

    float operator()(Vec3 point) const { return Dot(point - start, inward) + slack; }

    Vec3 start, inward;
    float slack;
};

}  // namespace

bool Polygon::Covers(Vec3 point) const {
    for (int edge = 0; edge < Count; ++edge) {
        if (EdgeSide(*this, edge)(point) < 0) return false;
    }
    return true;
}

// Cuts by one edge of the face after another, each pass reading a copy of what the last one left.
// A cut adds at most one corner to a convex outline, so four corners cut by four edges just fit
// the eight places; more would be dropped.
void Polygon::ClipTo(const Polygon& face) {
    for (int edge = 0; edge < face.Count && Count > 0; ++edge) {
        const EdgeSide side(face, edge);
        const auto whole = Corners;
        const int count = std::exchange(Count, 0);
        const auto keep = [&](Vec3 point) {
            if (Count < std::ssize(Corners)) Corners[Count++] = point;
        };
        for (int i = 0; i < count; ++i) {
            const Vec3 from = whole[i], to = whole[(i + 1) % count];
            const float here = side(from), there = side(to);
            if (here >= 0) keep(from);
            // A line of two corners is walked there and back, and the way back would add the same
            // crossing a second time.
            const bool retracesLine = count == 2 && i == 1;
            // The two sides differ in sign, so the divisor is not zero: 3 inside and -1 outside
            // cut at 3 / 4 of the way.
            if ((here >= 0) != (there >= 0) && !retracesLine) keep(LerpUnclamped(from, to, here / (here - there)));
        }
    }
}

Vec3 Segment::Closest(Vec3 point) const {
    const float lengthSquared = LengthSquared(To - From);
    return lengthSquared > NoLengthSquared ? Lerp(From, To, Dot(point - From, To - From) / lengthSquared) : From;
}

std::pair<Vec3, Vec3> ClosestPoints(const Segment& first, const Segment& second) {
    // Where the two lines come nearest; clamping to one segment and then to the other finishes the job.
    const Vec3 along = first.To - first.From, other = second.To - second.From;
    const Vec3 across = Cross(along, other);
    const float area = LengthSquared(across);
    // Asks for a sine above 1e-4 between the lines. Parallel ones have no single nearest place, so
    // the middle of the first segment serves as the start, as it does when either has no length.
    const bool crosses = area > 1e-8f * LengthSquared(along) * LengthSquared(other) && area > NoLengthSquared;
    const float share = crosses ? Dot(Cross(second.From - first.From, other), across) / area : 0.5f;
    const Vec3 onSecond = second.Closest(Lerp(first.From, first.To, share));
    return {first.Closest(onSecond), onSecond};
}

Polygon Rod::Facing(Vec3 direction) const {
    return {{Core.From + direction * Radius, Core.To + direction * Radius}, Core.From == Core.To ? 1 : 2};
}

Box Box::Around(Vec3 center, Vec3 half, Quat rotation) {
    Box box;
    box.Center = center;
    box.Frame = glm::mat3_cast(rotation);
    box.Half = glm::max(glm::abs(half), LeastHalf);
    return box;
}

Polygon Box::Facing(Vec3 direction) const {
    const Vec3 local = direction * Frame, size = glm::abs(local);
    const int axis = size.x > size.y ? (size.x > size.z ? 0 : 2) : (size.y > size.z ? 1 : 2);
    const int next = (axis + 1) % 3, last = (axis + 2) % 3;
    const Vec3 normal = Frame[axis] * Sign(local[axis]);
    const Vec3 middle = Center + normal * Half[axis];
    // The sign reverses the corners on a negative face, which keeps them counterclockwise about
    // its normal, as EdgeSide needs.
    const Vec3 u = Frame[next] * Half[next], v = Frame[last] * (Half[last] * Sign(local[axis]));
    return {{middle + u + v, middle - u + v, middle - u - v, middle + u - v}, 4, normal};
}

std::array<Segment, 12> Box::Edges() const {
    std::array<Segment, 12> edges;
    // Four edges to an axis, the low two bits choosing the sides: 6 is axis 1, at -Half[2] and
    // +Half[0].
    for (int i = 0; i < 12; ++i) {
        const int axis = i / 4, next = (axis + 1) % 3, last = (axis + 2) % 3;
        const Vec3 middle = Center + Frame[next] * (i & 1 ? Half[next] : -Half[next]) +
                            Frame[last] * (i & 2 ? Half[last] : -Half[last]);
        edges[i] = {middle - Frame[axis] * Half[axis], middle + Frame[axis] * Half[axis]};
    }
    return edges;
}

bool Box::IsPiercedBy(const Segment& segment) const {
    // The direction keeps the segment's length, so 1 is its far end. A ball's core has no
    // direction, and Passage then just asks whether the point is inside.
    return Passage({-Half, Half}, (segment.From - Center) * Frame, (segment.To - segment.From) * Frame).IsWithin(1);
}

Vec3 Triangle::Support(Vec3 direction) const {
    const Vec3 better = Dot(Corners[1] - Corners[0], direction) > 0 ? Corners[1] : Corners[0];
    return Dot(Corners[2] - better, direction) > 0 ? Corners[2] : better;
}

Vec3 Triangle::Closest(Vec3 point) const {
    // Off the face this corner may not be the nearest point, so Measure offers the three edges as
    // well.
    return Facing(Normal).Covers(point) ? point - Normal * HeightOf(point) : Corners[0];
}

std::array<Vec3, 3> Triangle::EdgeDirections() const {
    return {Normalized(Corners[1] - Corners[0]), Normalized(Corners[2] - Corners[1]),
            Normalized(Corners[0] - Corners[2])};
}

std::array<Segment, 3> Triangle::Edges() const {
    return {{{Corners[0], Corners[1]}, {Corners[1], Corners[2]}, {Corners[2], Corners[0]}}};
}

bool Triangle::IsPiercedBy(const Segment& segment) const {
    const float from = HeightOf(segment.From), to = HeightOf(segment.To);
    // Heights of 3 and -1 put the crossing at 3 / 4 of the segment, and that point must lie over
    // the face.
    if (from > 0 && to > 0) return false;
    return Facing(Normal).Covers(Lerp(segment.From, segment.To, InverseLerp(from, to, 0)));
}

Convex operator*(const Pose& pose, const Convex& piece) {
    if (const Rod* rod = std::get_if<Rod>(&piece))
        return Rod{{pose * rod->Core.From, pose * rod->Core.To}, rod->Radius};
    if (const Triangle* flat = std::get_if<Triangle>(&piece)) {
        return Triangle{{pose * flat->Corners[0], pose * flat->Corners[1], pose * flat->Corners[2]},
                        pose.Rotation * flat->Normal};
    }
    Box box = std::get<Box>(piece);
    box.Center = pose * box.Center;
    box.Frame = glm::mat3_cast(pose.Rotation) * box.Frame;
    return box;
}

Convex Shifted(const Convex& piece, Vec3 offset) {
    return Pose{offset} * piece;
}

Bounds BoundsOf(const Convex& piece) {
    if (const Rod* rod = std::get_if<Rod>(&piece)) {
        return Grown({glm::min(rod->Core.From, rod->Core.To), glm::max(rod->Core.From, rod->Core.To)},
                     Vec3(rod->Radius));
    }
    if (const Box* box = std::get_if<Box>(&piece)) {
        // Without their signs the columns add up the reach of all three halves: a cube of half 1,
        // turned 45 degrees about one axis, reaches 0.71 + 0.71 = 1.41 along the other two.
        const Mat3 reach(glm::abs(box->Frame[0]), glm::abs(box->Frame[1]), glm::abs(box->Frame[2]));
        return Grown({box->Center, box->Center}, reach * box->Half);
    }
    Bounds bounds;
    for (const Vec3& corner : std::get<Triangle>(piece).Corners) bounds.Include(corner);
    return bounds;
}

Vec3 MiddleOf(const Convex& piece) {
    return std::visit([](const auto& kind) { return kind.Middle(); }, piece);
}

Polygon Facing(const Convex& piece, Vec3 direction) {
    return std::visit([&](const auto& kind) { return kind.Facing(direction); }, piece);
}

float InnerRadius(const Convex& piece) {
    if (const Rod* rod = std::get_if<Rod>(&piece)) return rod->Radius;
    const Box* box = std::get_if<Box>(&piece);
    return box ? std::min({box->Half.x, box->Half.y, box->Half.z}) : 0;
}

}  // namespace Platform::Dynamics
