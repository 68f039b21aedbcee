#include "camera/collision/ViewGuard.h"

#include "camera/collision/ViewCollision.h"
#include "camera/utils/CameraMath.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Game::Character {

namespace {

// All in metres.
constexpr float Clearance = 0.2f;    ///< more than the corners of the usual near plane reach, at the widest view
constexpr float Skin = 0.01f;        ///< left to what was hit, so that the next cast does not start in it
constexpr float AboveFeet = 0.3f;    ///< a point of the body that is sure to be in the open
constexpr float BodyRadius = 0.45f;  ///< with shoulders and cape
constexpr float HeadRadius = 0.42f;  ///< with hair, around the head point
constexpr float RisesWithin = 0.9f;  ///< of the body's axis: further out, a view past his shoulder is better
constexpr float Overhead = 0.7f;     ///< above the head point: enough to see over his hair, not down on it

constexpr float ReleaseRate = 5;   ///< per second, of the way that is left
constexpr float TiltRate = 7;      ///< likewise, on the way back to level
constexpr float CatchUpRate = 40;  ///< likewise, while the body is going out of the picture

constexpr float HeadBelowCentre = 0.3f;  ///< of the field of view, at most
constexpr float LevelsOutAt = 25;        ///< degrees of looking up
constexpr float SteepestView = 80;       ///< degrees downwards; straight down there would be no heading to steer by

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = Normalized(to - from);
    return Distance(point, from + along * Clamp(Dot(point - from, along), 0, Distance(from, to)));
}

}  // namespace

Vec3 ViewGuard::Clear(const Config& config, Vec3 feet, Vec3 head, Vec3 wanted) {
    const Vec3 eye = Advance(config, feet + Up * AboveFeet, head);
    const Vec3 place = PullIn(config, eye, wanted);

    // With no room behind the body, the camera goes over its head.
    rise = SmoothStep(1, 0, InverseLerp(BodyRadius, RisesWithin, DistanceToSegment(place, feet, eye)));
    return Advance(config, place, place + Up * (rise * std::max(eye.y + Overhead - place.y, 0.f)));
}

float ViewGuard::Tilt(const Camera& camera, Vec3 head, bool aims) {
    const Vec3 view = camera.Object().Forward(), toHead = head - camera.Position();
    const float viewDown = -Degrees(ToSpherical(view).Pitch);
    const float headDown = Degrees(std::atan2(-toHead.y, Dot(toHead, VectorXZ(view))));
    const float needed = std::min(headDown - HeadBelowCentre * camera.FieldOfView, SteepestView) - viewDown;
    const float wanted = aims || rise == 0 ? 0 : std::max(needed, 0.f) * InverseLerp(-LevelsOutAt, 0, viewDown);
    // A camera that rises fast over a body that backs into it would lose him below the picture.
    tilt = Lerp(wanted, tilt, std::exp(-(wanted > tilt ? CatchUpRate : TiltRate) * Time::Delta()));
    return Clamp(tilt, 0, std::max(SteepestView - viewDown, 0.f));
}

Vec3 ViewGuard::PullIn(const Config& config, Vec3 eye, Vec3 wanted) {
    const float length = Distance(eye, wanted);
    // It gives way at once, and lets go gently.
    limit = limit < length - Skin ? Lerp(length, limit, std::exp(-ReleaseRate * Time::Delta())) : Infinity;
    limit = std::min(limit, Reach(config, eye, wanted));
    return MoveTowards(eye, wanted, limit);
}

Vec3 ViewGuard::Advance(const Config& config, Vec3 from, Vec3 to) {
    return MoveTowards(from, to, Reach(config, from, to));
}

float ViewGuard::Reach(const Config& config, Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    if (length < ShortestDirection) return Infinity;
    const QueryFilter solids{Layers, Triggers::Ignore};
    Physics::SphereCastAll(hits, from, Clearance, to - from, length, solids);
    const float sphere = ViewCollision::NearestSolid(hits, config);
    // The sphere does not see what it touches from the start.
    Physics::RaycastAll(hits, from, to - from, length + Clearance, solids);
    const float ray = ViewCollision::NearestSolid(hits, config) - Clearance;
    return std::max(std::min(sphere, ray) - Skin, 0.f);
}

bool ViewGuard::IsInBody(Vec3 point, Vec3 feet, Vec3 head) {
    return DistanceToSegment(point, feet, head) < HeadRadius;
}

}  // namespace Game::Character
