/*
 * Answers queries about colliders and drives the simulation one step at a time. Queries go to
 * Space::Synced(), whereas gravity and the layer rules are read from Space::Current(). Casts come
 * down to sphere casts, since a ray is one of radius 0, and pass through MakeRay, which turns down
 * unusable input. Overlap queries build a convex piece and hand it to Collect for a list, or to
 * AnyIn for a yes or no.
 */
#include "platform/physics/Physics.h"

#include "platform/content/Types.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/Simulation.h"

namespace Platform {
namespace {

using Dynamics::Box;
using Dynamics::Convex;
using Dynamics::Rod;
using Dynamics::Shape;
using Dynamics::Space;

constexpr std::string_view SettingsName = "World";

PhysicsSettings LoadSettings() {
    // Without such an asset the defaults in PhysicsSettings apply.
    return Content::Has<PhysicsSettings>(SettingsName) ? *Content::Load<PhysicsSettings>(SettingsName)
                                                       : PhysicsSettings();
}

std::optional<Ray> MakeRay(Vec3 origin, Vec3 direction, float distance) {
    const Ray ray{origin, Normalized(direction)};
    // Adding the two vectors tests both at once, since an infinity or NaN in either survives the
    // sum. The negated comparison turns down a NaN distance as well as a negative one; Infinity
    // passes.
    if (ray.Direction == Zero || !IsFinite(ray.Origin + ray.Direction) || !(distance >= 0)) return {};
    return ray;
}

void Collect(std::vector<Ref<Collider>>& found, const Convex& piece, QueryFilter filter) {
    found.clear();
    Space::Synced().VisitOverlaps(piece, filter, [&](const Shape& shape) {
        found.push_back(shape.Owner);
        return true;
    });
    // Ordering by Id keeps the result from depending on the order of the visits.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->Id(); });
}

bool AnyIn(const Convex& piece, QueryFilter filter) {
    bool found = false;
    Space::Synced().VisitOverlaps(piece, filter, [&](const Shape&) {
        found = true;
        // One match settles the answer, so the visit is told to stop, where Collect returns true
        // to go on.
        return false;
    });
    return found;
}

}  // namespace

void RegisterPhysicsTypes() {
    Types::Register<RigidBody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Wheel, FixedJoint,
                    HingeJoint, BallJoint>();
    Types::RegisterAssets<PhysicsMaterial, PhysicsSettings>();
}

Physics::Physics() : simulation(std::make_unique<Dynamics::Simulation>(LoadSettings())) {}
Physics::~Physics() = default;

void Physics::Simulate() {
    simulation->Step();
}

Vec3 Physics::Gravity() {
    return Space::Current().Settings().Gravity;
}

bool Physics::LayersMeet(int layer, int other) {
    return Space::Current().Settings().Meet(layer, other);
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    return SphereCast(origin, 0, direction, distance, filter);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // From (0, 0, 0) to (0, 0, 5) this casts along z for 5 m. Equal ends give a zero direction,
    // and so no hit.
    return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                          QueryFilter filter) {
    const std::optional<Ray> ray = MakeRay(origin, direction, distance);
    // A negative radius counts as 0, which makes the cast a plain ray.
    return ray ? Space::Synced().CastNearest(*ray, std::max(radius, 0.f), distance, filter) : std::nullopt;
}

void Physics::RaycastAll(std::vector<RayHit>& hits, Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    SphereCastAll(hits, origin, 0, direction, distance, filter);
}

void Physics::SphereCastAll(std::vector<RayHit>& hits, Vec3 origin, float radius, Vec3 direction, float distance,
                            QueryFilter filter) {
    // Cleared before the ray is checked, so that unusable input leaves an empty list and not the
    // caller's old hits.
    hits.clear();
    if (const std::optional<Ray> ray = MakeRay(origin, direction, distance)) {
        Space::Synced().CastAll(hits, *ray, std::max(radius, 0.f), distance, filter);
    }
}

void Physics::OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, QueryFilter filter) {
    Collect(found, Rod::Ball(center, radius), filter);
}

void Physics::OverlapBox(std::vector<Ref<Collider>>& found, Vec3 center, Vec3 halfSize, Quat rotation,
                         QueryFilter filter) {
    Collect(found, Box::Around(center, halfSize, rotation), filter);
}

void Physics::OverlapCapsule(std::vector<Ref<Collider>>& found, Vec3 from, Vec3 to, float radius, QueryFilter filter) {
    Collect(found, Rod{{from, to}, radius}, filter);
}

bool Physics::AnyInSphere(Vec3 center, float radius, QueryFilter filter) {
    return AnyIn(Rod::Ball(center, radius), filter);
}

bool Physics::AnyInBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
    return AnyIn(Box::Around(center, halfSize, rotation), filter);
}

bool Physics::AnyInCapsule(Vec3 from, Vec3 to, float radius, QueryFilter filter) {
    return AnyIn(Rod{{from, to}, radius}, filter);
}

}  // namespace Platform
