#include "platform/physics/detail/Simulation.h"

namespace Platform::Dynamics {
namespace {

/// m by which a joint may stay open for the solver to mend; the rest is closed by moving the limb.
constexpr float WidestJoint = 0.01f;
/// Enough for the three walls of a corner.
constexpr int MostSlides = 3;

// A body sleeps when it, and all that it touches or is joined to, has stayed this close to one pose for this long.
constexpr float StillDistance = 0.02f;
constexpr float StillDegrees = 4;
constexpr float TimeToSleep = 0.5f;

// A limb is a body on a joint with friction. Once its trunk has been slower than this (m/s) for a while (s), it is
// slowed wherever it lies on something, and in the end counts as still. A ragdoll would otherwise ooze down every slope
// and never get up.
constexpr float SettlingSpeed = 1.5f;
constexpr float SettlingBegins = 1, SettlingPeaks = 2.5f, SettlingEnds = 3;
constexpr float SettlingLoss = 0.8f;  ///< of its velocity, in each step

bool IsLimb(const Body* body) {
    return IsDynamic(body) && std::ranges::any_of(body->Links, &Link::HasFriction);
}

void Settle(Body& body) {
    const Body& trunk = body.Trunk();
    if (&trunk == &body) body.SlowTime = Length(body.Velocity) < SettlingSpeed ? body.SlowTime + StepLength : 0;
    if (!std::exchange(body.IsLying, false)) return;
    const float progress = InverseLerp(SettlingBegins, SettlingPeaks, trunk.SlowTime);
    const float kept = 1 - SettlingLoss * progress * progress;
    body.Velocity *= kept;
    body.Spin *= kept;
}

Body& IslandOf(Body& body) {
    Body* root = &body;
    while (root->Island != root) root = root->Island;
    body.Island = root;
    return *root;
}

/// The island's root is its member that has been still for the shortest time.
void Unite(Body* first, Body* second) {
    if (!first || !second || !first->IsAwake() || !second->IsAwake()) return;
    Body &one = IslandOf(*first), &other = IslandOf(*second);
    one.Island = other.Island = one.StillTime < other.StillTime ? &one : &other;
}

}  // namespace

void Simulation::Step() {
    space.Sync();
    for (Body* body : space.Awake) {
        body->Accelerate(space.Settings().Gravity);
        if (IsLimb(body)) Settle(*body);
    }
    for (Body* body : space.Awake) {
        if (!body->Axles.empty()) RollWheels(*body, space);
    }
    contacts.Find();
    solver.Solve(space, contacts);
    contacts.Conclude();
    Move();
    SendStillBodiesToSleep();

    // Kinematic bodies have followed their parents.
    space.Sync();
    overlaps.Find();
    overlaps.Report();
    contacts.Report();
}

void Simulation::Move() {
    parentsFirst.assign(space.Awake.begin(), space.Awake.end());
    std::ranges::sort(parentsFirst, {}, [](const Body* body) { return std::pair(body->Depth, body->PlaceInAwake); });
    moved.clear();
    for (Body* body : parentsFirst) {
        const Pose before = body->At;
        body->Advance();
        KeepOutOfWalls(*body, CloseJoints(*body));
        body->Deflection = body->Velocity - body->Unhindered;
        if (body->At == before) continue;
        space.PlaceShapes(*body);
        moved.push_back(body);
    }
    // What the game reads from a wheel belongs to the same moment as the body's pose.
    for (const Body* body : moved) {
        for (Axle* axle : body->Axles) axle->Probe(space);
    }
    space.WriteBack(moved);
}

/// Returns the body to which it has been drawn back, if any.
const Body* Simulation::CloseJoints(Body& body) const {
    const Body* puller = nullptr;
    for (const Link* link : body.Links) {
        if (link->First != &body || (IsDynamic(link->Second) && link->Second->Depth >= body.Depth)) continue;
        link->Straighten();
        const Vec3 error = link->Error();
        if (Length(error) <= WidestJoint) continue;
        body.At.Position -= error - ClampLength(error, WidestJoint);
        puller = link->Second;
    }
    return puller;
}

/// Contacts foresee a straight path. Where the solver or a joint has sent a body on another, the middle of a shape
/// must still not pass a wall, and slides along it instead. The shapes are where the step began.
void Simulation::KeepOutOfWalls(Body& body, const Body* puller) const {
    for (const Shape* shape : body.Shapes) {
        if (shape->IsTrigger) continue;
        const Vec3 wanted = body.At * MiddleOf(shape->InHolder);
        const float clearance = InnerRadius(shape->Solid) / 2;
        Segment path{MiddleOf(shape->Solid), wanted};
        if (puller) {
            // A limb that is whipped past a corner must not stay behind it.
            path.From = puller->Center();
        } else if (Distance(path.From, path.To) <= clearance) {
            continue;
        }
        for (int slides = 0; const std::optional<Separation> wall = FindWall(*shape, path, clearance); ++slides) {
            const Vec3 stop = wall->OnFirst - Normalized(path.To - path.From) * clearance;
            const Vec3 slid = path.To + wall->Normal * (Dot(wall->OnFirst - path.To, wall->Normal) + clearance);
            path.To = slides < MostSlides ? slid : stop;
            body.Velocity -= wall->Normal * std::min(Dot(body.Velocity, wall->Normal), 0.f);
            if (slides == MostSlides) break;
        }
        body.At.Position += path.To - wanted;
    }
}

std::optional<Separation> Simulation::FindWall(const Shape& shape, const Segment& path, float clearance) const {
    const Ray ray{path.From, Normalized(path.To - path.From)};
    float length = Distance(path.From, path.To) + clearance / 2;
    std::optional<Separation> wall;
    if (ray.Direction == Zero) return wall;
    space.Fixed.VisitAlong(ray, 0, length, space.Settings().MetBy(shape.Layer), [&](const Shape& other) {
        if (!space.Settings().Meet(shape.Layer, other.Layer)) return;
        if (const std::optional<Impact> impact = other.Cast(ray, 0, length)) {
            wall = impact->At;
            length = impact->Distance;
        }
    });
    return wall;
}

void Simulation::SendStillBodiesToSleep() {
    for (Body* body : parentsFirst) {
        const bool still = Distance(body->At.Position, body->StillAt.Position) < StillDistance &&
                           Angle(body->At.Rotation, body->StillAt.Rotation) < StillDegrees;
        body->StillTime = still || body->Trunk().SlowTime > SettlingEnds ? body->StillTime + StepLength : 0;
        if (!still) body->StillAt = body->At;
        body->Island = body;
    }
    for (const Touch& touch : contacts.Touches()) {
        Body *first = touch.Shapes[0].Holder, *second = touch.Shapes[1].Holder;
        Unite(first, second);
        if (touch.IsTouching && IsLimb(first) != IsLimb(second)) (IsLimb(first) ? first : second)->IsLying = true;
    }
    for (const Body* body : parentsFirst) {
        for (const Link* link : body->Links) Unite(link->First, link->Second);
    }
    for (Body* body : parentsFirst) {
        if (IslandOf(*body).StillTime < TimeToSleep) continue;
        space.Awake.Remove(*body);
        body->Halt();
        for (Axle* axle : body->Axles) axle->Spin = 0;
    }
}

}  // namespace Platform::Dynamics
