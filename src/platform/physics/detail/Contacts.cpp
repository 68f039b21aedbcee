/*
 * Finds where awake bodies touch, or may touch within the step, and lists the points for the
 * solver. Find sets the last step's lists aside, then each solid shape of an awake body gathers
 * candidates from the fixed and moving trees, smooths the seams between them and keeps the points.
 * The sorted touches finally take over impulses from the step before. Bodies woken on the way are
 * searched in the same pass.
 */
#include "platform/physics/detail/Contacts.h"

namespace Platform::Dynamics {
namespace {

/// m within which even bodies at rest get contact points.
constexpr float LeastSkin = 0.02f;
/// m within which two points are one.
constexpr float SamePoint = 0.02f;
// About 2.6 degrees between the normals.
constexpr float SameNormal = 0.999f;
/// m/s. The impulse of a harder blow than this is no guide to the next step's.
constexpr float Blow = 1;

std::uint64_t KeyOf(const Touch& touch) {
    return touch.Shapes.Key();
}

Vec3 VelocityOf(const Body* body) {
    return body ? body->Velocity : Zero;
}

/// m by which turning can move a point of the body within the step.
float SwingOf(const Body* body) {
    return body ? Length(body->Spin) * StepLength * body->Reach : 0;
}

Approach ApproachOf(const Body& body, const Body* other) {
    Approach approach{(body.Velocity - VelocityOf(other)) * StepLength, LeastSkin + SwingOf(&body) + SwingOf(other)};
    // A joint may yank a limb in any direction once its neighbour has hit something.
    if (!body.Links.empty() && !IsDynamic(other)) approach.Skin += Length(approach.Travel);
    return approach;
}

// The other shape is not known yet, so it is taken to stand still. A travel shorter than the skin
// needs no second box, since the growth covers it.
Bounds PathOf(const Shape& shape) {
    const Approach approach = ApproachOf(*shape.Holder, nullptr);
    Bounds path = shape.Extent;
    if (Length(approach.Travel) > approach.Skin) path.Include({path.Min + approach.Travel, path.Max + approach.Travel});
    return Grown(path, Vec3(approach.Skin));
}

bool IsSame(const TouchPoint& point, const TouchPoint& other, Vec3 shift = Zero) {
    return LengthSquared(point.OnFirst - other.OnFirst - shift) < SamePoint * SamePoint &&
           Dot(point.Normal, other.Normal) > SameNormal;
}

}  // namespace

void Contacts::Find() {
    std::swap(touches, earlier);
    // A touch refers to its points by index, so both lists must change places together.
    std::swap(points, earlierPoints);
    touches.clear();
    points.clear();
    // Paths are entered for the awake bodies before the search starts, because a pair is looked
    // for from one side only and that side must find the other's whole path.
    for (const Body* body : space.Awake) {
        for (Shape* shape : body->Shapes) {
            if (!shape->IsTrigger) space.Moving.Cover(*shape, PathOf(*shape));
        }
    }
    // Those that wake meanwhile join the end of the list.
    for (int i = 0; i < space.Awake.Size(); ++i) {
        const Body& body = space.Awake[i];
        for (Shape* shape : body.Shapes) {
            if (!shape->IsTrigger) FindFor(*shape);
        }
        for (const Link* link : body.Links) {
            if (Body* other = link->Other(body); IsDynamic(other)) space.Awake.Add(*other);
        }
    }
    // Both the lookup of the next step and the one in Conclude are binary searches and need this
    // order. Indices into the points stay valid.
    std::ranges::sort(touches, {}, KeyOf);
    for (Touch& touch : touches) StartFromLastStep(touch);
}

void Contacts::FindFor(Shape& shape) {
    const Bounds path = PathOf(shape);
    candidates.clear();
    const LayerMask met = space.Settings().MetBy(shape.Layer);
    for (const ShapeTree* tree : {&space.Fixed, &space.Moving}) {
        tree->VisitWithin(path, met, [&](Shape& other) {
            if (MayTouch(shape, other)) Gather(shape, other, path);
        });
    }
    // Smoothing compares the patches with one another, so nothing is kept until both trees have
    // been searched.
    for (const Candidate& floor : candidates) {
        if (IsDynamic(floor.Other->Holder)) continue;
        for (Candidate& seam : candidates) {
            if (&seam != &floor && !IsDynamic(seam.Other->Holder)) seam.Found.SmoothOver(floor.Found, shape.Solid);
        }
    }
    for (const Candidate& candidate : candidates) Keep(shape, candidate);
}

bool Contacts::MayTouch(const Shape& shape, const Shape& other) const {
    if (!space.Settings().Meet(shape.Layer, other.Layer)) return false;
    if (!other.Holder) return true;
    const Body& body = *shape.Holder;
    // The body that comes first in the awake list finds the pair: of places 2 and 5, only 2
    // reports it. The equal sign also rules out shapes of the same body. A sleeper woken by this
    // body gets a later place, so the remaining shapes here can still meet it.
    const bool hadItsTurn = other.Holder->IsAwake() && other.Holder->PlaceInAwake <= body.PlaceInAwake;
    const auto joins = [&](const Link* link) { return link->Other(body) == other.Holder; };
    return !hadItsTurn && std::ranges::none_of(body.Links, joins);
}

void Contacts::Gather(const Shape& shape, Shape& other, const Bounds& path) {
    const Approach approach = ApproachOf(*shape.Holder, other.Holder);
    Bounds reached = shape.Extent;
    reached.Include({reached.Min + approach.Travel, reached.Max + approach.Travel});
    // Now that the other body's velocity is known, the relative travel allows a closer test than
    // the path did.
    if (!Grown(reached, Vec3(approach.Skin)).Overlaps(other.Extent)) return;

    other.VisitPieces(path, [&](const Convex& piece) {
        const Triangle* triangle = std::get_if<Triangle>(&piece);
        // Triangles count from one side: with an inner radius of 0.5 m, one whose plane lies more
        // than 0.25 m above the shape's middle is passed over.
        if (triangle && triangle->HeightOf(MiddleOf(shape.Solid)) < -InnerRadius(shape.Solid) / 2) return;
        const Patch patch(shape.Solid, piece, approach);
        if (!patch.IsEmpty()) candidates.push_back({&other, patch});
    });
}

void Contacts::Keep(Shape& shape, const Candidate& candidate) {
    // Gather lets in no empty patch, so one found here was emptied by the smoothing.
    if (candidate.Found.IsEmpty()) return;
    Shape& other = *candidate.Other;
    const ShapePair pair(shape, other);
    // Pieces of one shape are gathered in a row, so comparing with the last touch is enough, and
    // the points of a touch lie side by side.
    if (touches.empty() || KeyOf(touches.back()) != pair.Key()) {
        const Vec3 relative = VelocityOf(other.Holder) - shape.Holder->Velocity;
        touches.push_back({pair, static_cast<std::uint32_t>(points.size()), 0, relative});
    }
    Touch& touch = touches.back();
    for (const TouchPoint& point : candidate.Found.Points()) {
        // Neighbouring pieces can yield the same point along a shared edge; it is stored once.
        if (std::ranges::any_of(PointsOf(touch), [&](const TouchPoint& kept) { return IsSame(point, kept); })) continue;
        points.push_back(point);
        ++touch.PointCount;
    }
    if (other.Holder && !other.Holder->IsAwake()) space.Wake(other.Holder);
}

void Contacts::StartFromLastStep(Touch& touch) {
    const auto last = std::ranges::lower_bound(earlier, KeyOf(touch), {}, KeyOf);
    if (last == earlier.end() || KeyOf(*last) != KeyOf(touch)) return;
    touch.WasTouching = last->IsTouching;

    // Old points are expected to have moved along with the first shape's body.
    const Vec3 shift = touch.Shapes[0].Holder->Velocity * StepLength;
    for (TouchPoint& point : PointsOf(touch)) {
        if (Dot(last->RelativeVelocity, point.Normal) > Blow) continue;
        for (TouchPoint& old : std::span(earlierPoints).subspan(last->FirstPoint, last->PointCount)) {
            // An old impulse is handed on once. If old points with 3 and 2 N·s both match one new
            // point, it starts with 5, and a second match gets nothing, so the total never grows.
            if (IsSame(point, old, shift)) point.Impulse += std::exchange(old.Impulse, 0);
        }
    }
}

}  // namespace Platform::Dynamics
