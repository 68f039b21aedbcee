#include "platform/physics/detail/Simulation.h"

namespace Platform::Dynamics {
namespace {

/// m by which a joint may stay open for the solver to mend; the rest is closed by moving the limb.
constexpr float WidestJoint = 0.01f;

// A body sleeps when it, and all that it touches or is joined to, has been slower than this for this long.
constexpr float StillSpeed = 0.04f;  ///< m/s
constexpr float StillSpin = 0.15f;   ///< rad/s
constexpr float TimeToSleep = 0.5f;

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
    for (Body* body : space.Awake) body->Accelerate(space.Settings().Gravity);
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
        CloseJoints(*body);
        KeepOutOfWalls(*body);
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

void Simulation::CloseJoints(Body& body) const {
    for (const Link* link : body.Links) {
        if (link->First != &body || (IsDynamic(link->Second) && link->Second->Depth >= body.Depth)) continue;
        const Vec3 error = link->Error();
        body.At.Position -= error - ClampLength(error, WidestJoint);
    }
}

/// Contacts foresee a straight path. Where the solver has sent a body on another, the middle of a shape must still
/// not pass a wall. The shapes are where the step began.
void Simulation::KeepOutOfWalls(Body& body) const {
    for (const Shape* shape : body.Shapes) {
        if (shape->IsTrigger) continue;
        const Vec3 from = MiddleOf(shape->Solid), path = body.At * MiddleOf(shape->InHolder) - from;
        const float clearance = InnerRadius(shape->Solid) / 2;
        if (Length(path) <= std::max(clearance, ShortestDirection)) continue;

        const Ray ray{from, Normalized(path)};
        float length = Length(path) + clearance;
        std::optional<Impact> wall;
        space.Fixed.VisitAlong(ray, 0, length, [&](const Shape& other) {
            if (!space.Settings().Meet(shape->Layer, other.Layer)) return;
            if (const auto impact = other.Cast(ray, 0, length)) wall = impact, length = impact->Distance;
        });
        if (!wall) continue;
        body.At.Position += ray.Direction * std::max(length - clearance, 0.f) - path;
        body.Velocity -= wall->At.Normal * std::min(Dot(body.Velocity, wall->At.Normal), 0.f);
    }
}

void Simulation::SendStillBodiesToSleep() {
    for (Body* body : parentsFirst) {
        const bool still = Length(body->Velocity) < StillSpeed && Length(body->Spin) < StillSpin;
        body->StillTime = still ? body->StillTime + StepLength : 0;
        body->Island = body;
    }
    for (const Touch& touch : contacts.Touches()) Unite(touch.Shapes[0].Holder, touch.Shapes[1].Holder);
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
