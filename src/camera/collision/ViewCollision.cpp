/*
 * Measures how far behind a point the camera may stand, and how much of the way from the head to
 * that point is free. Each Process casts backwards from the point, against the view, and leaves
 * what it met in `hits`; Evaluate then fades the see-through hits and turns the nearest solid one
 * into a distance. GetCollisionClass decides for all of them what a collider does to the camera.
 * TargetCollision casts from the head instead and fades nothing.
 */
#include "camera/collision/ViewCollision.h"

#include "camera/collision/CameraCollision.h"
#include "camera/collision/IgnoreCollision.h"
#include "camera/collision/TransparencyManager.h"
#include "camera/config/Config.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Game::Character {

namespace {

constexpr int MaxRays = 10;
constexpr float ConeMargin = 0.5f;  // m, on top of the tolerance
/// Added to the directions of the cone's first rays, which spreads them.
constexpr Vec3 ConeSpread[] = {Left, Forward, Right, Back};

QueryFilter Solids() {
    return {LayerMask::All(), Triggers::Ignore};
}

}  // namespace

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, std::string_view ignoreTag,
                                                               std::string_view transparentTag) {
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const std::string& tag = collider.Object().Tag();
    const Ref<IgnoreCollision> ignore = collider.Get<IgnoreCollision>();
    // Tested before transparency, so an object with both components neither stops the camera nor
    // fades while its IgnoreCollision applies. In other modes it fades.
    if ((ignore && ignore->IsWorkingForCurrentCamera()) || tag == ignoreTag) return CollisionClass::Ignore;
    if (collider.Get<TransparentCollision>() || tag == transparentTag) return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, const Config& config) {
    const CollisionClass found = GetCollisionClass(collider, config.GetString("IgnoreCollisionTag"),
                                                   config.GetString("TransparentCollisionTag"));
    if (const Ref<CameraCollision> camera = CameraCollision::IfAny(); camera && camera->IsLookedThrough(collider))
        return CollisionClass::Ignore;
    // A pole hides next to nothing, and dodging each one along a street would jerk the view.
    const Vec3 size = collider.WorldBounds().Size();
    // Both horizontal sides must be small, while height does not count. With a limit of 0.5, a
    // post of 0.2 by 0.2 is slim at any height, but a panel of 0.1 by 3 is not.
    const bool slim = std::max(size.x, size.z) < config.GetFloat("SlimObstacle");
    // Only solid things are let off for being slim; a slim see-through one keeps its class and
    // still fades.
    return found == CollisionClass::Collision && slim ? CollisionClass::Ignore : found;
}

float ViewCollision::NearestSolid(std::span<const RayHit> hits, const Config& config) {
    float nearest = Infinity;
    for (const RayHit& hit : hits) {
        if (hit.Distance < nearest && GetCollisionClass(*hit.Collider, config) == CollisionClass::Collision)
            nearest = hit.Distance;
    }
    return nearest;
}

bool ViewCollision::AnySolid(std::span<const Ref<Collider>> colliders, const Config& config) {
    return std::ranges::any_of(colliders, [&](const Ref<Collider>& collider) {
        return GetCollisionClass(*collider, config) == CollisionClass::Collision;
    });
}

float ViewCollision::Evaluate(const Config& config, float distance, float tolerance) const {
    for (const RayHit& hit : hits) {
        if (GetCollisionClass(*hit.Collider, config) != CollisionClass::IgnoreTransparent) continue;
        TransparencyManager::Instance()->UpdateObject(hit.Collider->Object());
    }
    // With a distance of 5 and a tolerance of 0.2, a hit at 3 gives 2.8 and no hit gives 5, as
    // infinity less the tolerance is still infinite. MinDistance is applied last, so it wins even
    // with a wall right behind the point.
    return std::max(std::min(NearestSolid(hits, config) - tolerance, distance), config.GetFloat("MinDistance"));
}

float SimpleCollision::Process(const Config& config, Vec3 cameraTarget, Vec3 dir, float distance) {
    const float tolerance = config.GetFloat("RaycastTolerance");
    // The ray goes on past the camera's place by the tolerance, so that a wall just behind it
    // counts too: at 5.1, with the numbers 5 and 0.2, it brings the camera in to 4.9.
    Physics::RaycastAll(hits, cameraTarget, -dir, distance + tolerance, Solids());
    return Evaluate(config, distance, tolerance);
}

float SphericalCollision::Process(const Config& config, Vec3 cameraTarget, Vec3 dir, float distance) {
    const float tolerance = config.GetFloat("SphereCastTolerance");
    const float radius = config.GetFloat("SphereCastRadius");
    // Starting a radius ahead puts the back of the sphere at the point, so the length of its
    // travel is also the distance from the point to a wall square to the view. With a radius of
    // 0.3 and a wall 2 behind, the centre goes from 0.3 ahead to 1.7 behind.
    const Vec3 origin = cameraTarget + dir * radius;

    // A sphere does not see what it starts in.
    Physics::OverlapSphere(overlaps, origin, radius, Solids());
    if (AnySolid(overlaps, config)) {
        Physics::RaycastAll(hits, origin + dir * radius, -dir, distance - radius + tolerance, Solids());
    } else {
        Physics::SphereCastAll(hits, origin, radius, -dir, radius + distance, Solids());
    }
    return Evaluate(config, distance, tolerance);
}

float VolumetricCollision::Process(const Config& config, Vec3 cameraTarget, Vec3 dir, float distance) {
    const float tolerance = config.GetFloat("RaycastTolerance");
    const Vec2 radii = config.GetVector2("ConeRadius");
    const float segments = std::min<float>(config.GetFloat("ConeSegments"), MaxRays);

    // The rays below append to this, so hits of the last call would still hold the camera in.
    hits.clear();
    // A fraction adds a ray: 4.5 segments give five, 80 degrees apart, with 40 left before the
    // first. Zero gives none, and the way counts as free.
    for (int i = 0; i < CeilToInt(segments); ++i) {
        const Vec3 outwards = AngleAxis(360 * static_cast<float>(i) / segments, dir) * Cross(dir, Up);
        // From radii.x off the axis at the point to radii.y off it at the camera's distance,
        // before the spread is added.
        const Vec3 way = outwards * (radii.y - radii.x) - dir * distance;
        const Vec3 spread = i < std::ssize(ConeSpread) ? ConeSpread[i] : Zero;
        Physics::RaycastAll(currentHits, cameraTarget + outwards * radii.x, way + spread, Length(way) + tolerance,
                            Solids());
        hits.insert(hits.end(), currentHits.begin(), currentHits.end());
    }
    return Evaluate(config, distance, tolerance + ConeMargin);
}

float TargetCollision::CalculateTarget(const Config& config, Vec3 targetHead, Vec3 cameraTarget) {
    constexpr float Reach = 1;  // m, however far away the point is
    const float radius = config.GetFloat("TargetSphereRadius");
    const Vec3 way = cameraTarget - targetHead;
    Physics::RaycastAll(hits, targetHead, Normalized(way), Reach + radius, Solids());
    const float nearest = ViewCollision::NearestSolid(hits, config);
    // With the point 0.8 from the head and a radius of 0.2, a wall at 0.5 leaves 0.3 / 0.8 =
    // 0.375. A wall nearer than the radius gives 0, and one well beyond the point gives 1.
    return nearest == Infinity ? 1 : Clamp01((nearest - radius) / Length(way));
}

}  // namespace Game::Character
