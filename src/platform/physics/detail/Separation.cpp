/*
 * Measures how far two pieces are apart or how deep they overlap, and builds sweeps, casts and
 * overlap tests on that. Separate picks a Measure by the two kinds: rods are measured by their
 * cores and then padded, a box against a box or triangle by the axis with the greatest gap. Sweep
 * calls Separate again after each advance, and Cast sweeps a ball unless a ray without radius can
 * be solved directly. Normals point from the second piece to the first.
 */
#include "platform/physics/detail/Separation.h"

namespace Platform::Dynamics {
namespace {

/// m by which another axis must beat a face of the second piece, so that a resting contact does not flicker.
constexpr float FacePreference = 0.002f;
/// A corner that is no deeper than this in a face needs no second opinion.
constexpr float Shallow = 0.01f;
constexpr float LeastCrossing = 0.01f;
constexpr float SweepTolerance = 2e-4f;
constexpr int MostAdvances = 24;
/// m inside a rod's reach that a point must be to count as overlapping without a closer look, far more than rounding.
constexpr float SureReach = 0.001f;

template <class First, class Second>
Separation Along(Vec3 normal, const First& first, const Second& second) {
    const Vec3 point = first.Support(-normal);
    return {Dot(point - second.Support(normal), normal), normal, point};
}

// The greatest gap wins: a positive one proves the pieces apart, and among negative ones it is the
// shortest way out through a face.
template <class First, class Second>
Separation BestFace(const First& first, const Second& second) {
    Separation best;
    for (const Vec3& normal : second.Normals()) {
        const Separation tried = Along(normal, first, second);
        if (tried.Gap > best.Gap) best = tried;
    }
    return best;
}

Separation Between(Vec3 onFirst, Vec3 onSecond, Vec3 normalIfSame) {
    const float gap = Distance(onFirst, onSecond);
    return {gap, gap > ShortestDirection ? (onFirst - onSecond) / gap : normalIfSame, onFirst};
}

/// From a rod's core to its surface.
Separation Padded(Separation core, float radius) {
    return {core.Gap - radius, core.Normal, core.OnFirst - core.Normal * radius};
}

Separation Measure(const Rod& first, const Rod& second, float) {
    const auto [onFirst, onSecond] = ClosestPoints(first.Core, second.Core);
    const Vec3 along = first.Core.To - first.Core.From;
    // Cores that cross give no direction, so the normal is taken at a right angle to the first
    // one. If the first is a ball, there is no such angle and Up serves instead.
    const bool coincide = Distance(onFirst, onSecond) <= ShortestDirection && Length(along) > ShortestDirection;
    Separation result = Padded(Between(onFirst, onSecond, coincide ? Perpendicular(along) : Up), first.Radius);
    result.Gap -= second.Radius;
    return result;
}

template <class Faceted>
Separation Measure(const Rod& rod, const Faceted& piece, float farEnough) {
    const Separation face = BestFace(rod, piece);
    const bool overFace = face.Gap > 0 && piece.Facing(face.Normal).Covers(face.OnFirst);
    // Three cases need no search: the core lies over a face, one face alone already shows enough
    // distance, or the core runs through the piece and leaves by its best face. In the second case
    // the gap is a lower bound and may be less than the distance.
    if (overFace || face.Gap - rod.Radius > farEnough || piece.IsPiercedBy(rod.Core)) return Padded(face, rod.Radius);

    std::pair nearest{rod.Core.From, piece.Closest(rod.Core.From)};
    const auto offer = [&](std::pair<Vec3, Vec3> points) {
        if (LengthSquared(points.first - points.second) < LengthSquared(nearest.first - nearest.second))
            nearest = points;
    };
    offer({rod.Core.To, piece.Closest(rod.Core.To)});
    for (const Segment& edge : piece.Edges()) offer(ClosestPoints(rod.Core, edge));
    return Padded(Between(nearest.first, nearest.second, face.Normal), rod.Radius);
}

Separation Measure(const Box& box, const Rod& rod, float farEnough) {
    const Separation reverse = Measure(rod, box, farEnough);
    // Swapping the roles turns the normal round, and going back along it by the gap leads from the
    // rod's surface to the box's.
    return {reverse.Gap, -reverse.Normal, reverse.OnFirst - reverse.Normal * reverse.Gap};
}

/// The edge along `direction` that lies farthest along `normal`.
template <class Faceted>
Segment LeadingEdge(const Faceted& piece, Vec3 direction, Vec3 normal) {
    // Several corners may lie equally far along the normal; a slight tilt each way picks the two
    // ends of the edge.
    constexpr float Tilt = 0.01f;
    return {piece.Support(normal - direction * Tilt), piece.Support(normal + direction * Tilt)};
}

/// The best of the separating axes: the faces of both, and the crossings of their edges.
template <class Faceted>
Separation Measure(const Box& box, const Faceted& piece, float farEnough) {
    Separation best = BestFace(box, piece);
    if (best.Gap > farEnough || (best.Gap > -Shallow && piece.Facing(best.Normal).Covers(best.OnFirst))) return best;

    const auto improves = [&](Vec3 normal) {
        const Separation tried = Along(normal, box, piece);
        // With a face at -0.010, another axis must come above -0.008 to replace it.
        if (tried.Gap <= best.Gap + FacePreference) return false;
        if constexpr (std::is_same_v<Faceted, Triangle>) {
            // The triangle is solid behind its front, so an overlapping box must not be pushed out
            // through the back.
            if (tried.Gap < 0 && Dot(normal, piece.Normal) < -LeastCrossing) return false;
        }
        best = tried;
        return true;
    };
    for (const Vec3& normal : box.Normals()) {
        // The box's support is a corner of its face, perhaps far from the touch, so the point
        // nearest to the other piece's leading corner is taken instead.
        if (improves(normal)) best.OnFirst = box.Closest(piece.Support(normal));
        if (best.Gap > farEnough) return best;
    }
    for (const Vec3& theirs : piece.EdgeDirections()) {
        for (const Vec3& own : box.EdgeDirections()) {
            const Vec3 crossing = Cross(own, theirs);
            // Edges within about 0.6 degrees of parallel give no usable direction between them.
            if (Length(crossing) < LeastCrossing) continue;
            for (const Vec3& normal : {Normalized(crossing), -Normalized(crossing)}) {
                if (!improves(normal)) continue;
                best.OnFirst = ClosestPoints(LeadingEdge(box, own, -normal), LeadingEdge(piece, theirs, normal)).first;
            }
        }
    }
    return best;
}

std::optional<Impact> Pierce(const Ray& ray, float length, const Box& box) {
    const Vec3 direction = ray.Direction * box.Frame;
    const Passage passage({-box.Half, box.Half}, (ray.Origin - box.Center) * box.Frame, direction);
    // A negative entry means that the ray starts inside or has already passed the box, which is no
    // hit.
    if (passage.Enter < 0 || !passage.IsWithin(length)) return {};
    return Impact{passage.Enter, {0, box.Frame[passage.Axis] * -Sign(direction[passage.Axis]), ray.At(passage.Enter)}};
}

std::optional<Impact> Pierce(const Ray& ray, float length, const Triangle& triangle) {
    // Closing is the height lost per metre of ray: from a height of 2 at 0.5 it arrives after 4.
    // Rays along the plane or from behind miss.
    const float closing = -Dot(ray.Direction, triangle.Normal), height = triangle.HeightOf(ray.Origin);
    if (closing <= 0 || height < 0 || height > closing * length) return {};
    const Vec3 point = ray.At(height / closing);
    if (!triangle.Facing(triangle.Normal).Covers(point)) return {};
    return Impact{height / closing, {0, triangle.Normal, point}};
}

}  // namespace

Separation Separate(const Convex& first, const Convex& second, float farEnough) {
    const auto against = [&](const auto& own) {
        return std::visit([&](const auto& other) { return Measure(own, other, farEnough); }, second);
    };
    const Rod* rod = std::get_if<Rod>(&first);
    // The first must be a rod or a box; std::get throws for a triangle.
    return rod ? against(*rod) : against(std::get<Box>(first));
}

std::optional<Impact> Sweep(const Convex& first, const Convex& second, Separation start, Vec3 direction, float length) {
    // It is safe to go as far as the plane that separates the two.
    Impact impact{0, start};
    for (int i = 0; i < MostAdvances && impact.At.Gap > SweepTolerance; ++i) {
        const float closing = -Dot(direction, impact.At.Normal);
        // Nothing is met if the piece moves along the plane or away from it, or if the way left
        // cannot close the gap. Otherwise a gap of 0.3 closing at 0.6 lets it advance by 0.5 and
        // measure again.
        if (closing <= 0 || impact.At.Gap > closing * (length - impact.Distance)) return {};
        impact.Distance += impact.At.Gap / closing;
        impact.At = Separate(Shifted(first, direction * impact.Distance), second);
    }
    return impact;
}

std::optional<Impact> Cast(const Ray& ray, float radius, float length, const Convex& piece) {
    if (const Triangle* triangle = std::get_if<Triangle>(&piece)) {
        if (radius == 0) return Pierce(ray, length, *triangle);
        if (triangle->HeightOf(ray.Origin) < 0) return {};
    }
    if (const Box* box = std::get_if<Box>(&piece); box && radius == 0) return Pierce(ray, length, *box);

    const Convex ball = Rod::Ball(ray.Origin, radius);
    const Separation start = Separate(ball, piece);
    // A ball that overlaps the piece from the start, or does not approach it, hits nothing.
    if (start.Gap < 0 || Dot(start.Normal, ray.Direction) >= 0) return {};
    return Sweep(ball, piece, start, ray.Direction, length);
}

bool Overlaps(const Convex& first, const Convex& second) {
    // A wide trigger holds most boxes near it, and an end of its core within reach of one settles it without the
    // search along every edge.
    const Rod* rod = std::get_if<Rod>(&first);
    const Box* box = std::get_if<Box>(&second);
    // With a radius below SureReach the difference would be negative, and its square would still
    // pass for a reach.
    if (rod && box && rod->Radius > SureReach) {
        const float reach = (rod->Radius - SureReach) * (rod->Radius - SureReach);
        for (const Vec3& end : {rod->Core.From, rod->Core.To}) {
            if (LengthSquared(end - box->Closest(end)) < reach) return true;
        }
    }
    const Triangle* triangle = std::get_if<Triangle>(&second);
    // A piece whose middle is behind the front is measured from the back, so that its depth behind
    // the front does not count as overlap.
    if (triangle && triangle->HeightOf(MiddleOf(first)) < 0) return Separate(first, triangle->Flipped(), 0).Gap <= 0;
    return Separate(first, second, 0).Gap <= 0;
}

}  // namespace Platform::Dynamics
