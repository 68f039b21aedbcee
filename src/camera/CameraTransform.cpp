#include "camera/CameraTransform.h"

#include "camera/utils/CameraMath.h"
#include "platform/render/Camera.h"

namespace Game::Character {

namespace {

constexpr float FovSmoothTime = 0.05f;  // s
constexpr float Arrived = 0.001f;       // of square metres and of degrees
constexpr float HalfTurn = 180;         // degrees, from the bearing of a pose to the heading that faces the pivot
constexpr float LeastReach = 0.3f;      // m over the ground from the pivot, within which a bearing means nothing

}  // namespace

CameraTransform::CameraTransform(const Camera& camera)
    : pos(camera.Position()), rot(camera.Rotation()), fov(camera.FieldOfView) {}

CameraTransform::Orbit CameraTransform::OrbitOf(Vec3 offset) {
    return {Degrees(std::atan2(offset.x, offset.z)), Length(Vec3(offset.x, 0, offset.z)), offset.y};
}

// A straight way from a pose behind a car to one behind the hero at its door would pass through him and the car;
// round him, it keeps its distance all the way.
bool CameraTransform::Interpolate(Camera& camera, float speed, float timeMax, Vec3 pivot) {
    const float smoothTime = speedRatio * speed;
    const Orbit goal = OrbitOf(camera.Position() - pivot);
    if (!orbiting) {
        orbit = OrbitOf(pos - pivot);
        aim = DeltaAngle(orbit.yaw + HalfTurn, ToEuler(rot).y);
        orbiting = true;
    }
    const bool bearings = orbit.reach > LeastReach && goal.reach > LeastReach;
    orbit.yaw = bearings ? SmoothDamp(orbit.yaw, orbit.yaw + DeltaAngle(orbit.yaw, goal.yaw), orbitVel.yaw, smoothTime)
                         : goal.yaw;
    orbit.reach = SmoothDamp(orbit.reach, goal.reach, orbitVel.reach, smoothTime);
    orbit.height = SmoothDamp(orbit.height, goal.height, orbitVel.height, smoothTime);
    const float yaw = Radians(orbit.yaw);
    pos = pivot + Vec3(std::sin(yaw) * orbit.reach, orbit.height, std::cos(yaw) * orbit.reach);
    fov = SmoothDamp(fov, camera.FieldOfView, fovVel, FovSmoothTime);

    Vec3 angles = ToEuler(rot);
    const Vec3 wanted = camera.Object().Euler();
    for (int axis = 0; axis < 3; ++axis) {
        const float target = angles[axis] + DeltaAngle(angles[axis], wanted[axis]);
        angles[axis] = SmoothDamp(angles[axis], target, rotVel[axis], smoothTime);
    }
    if (bearings) {
        // The heading turns with the way round, as far from facing the pivot as the poses are, so that it looks at
        // what it goes round rather than turning the other way.
        const float goalAim = DeltaAngle(goal.yaw + HalfTurn, wanted.y);
        aim = SmoothDamp(aim, aim + DeltaAngle(aim, goalAim), aimVel, smoothTime);
        angles.y = orbit.yaw + HalfTurn + aim;
    }
    rot = CorrectRotationUp(IsFinite(angles) ? FromEuler(angles) : rot);

    const bool arrived =
        speedRatio == 0 || (LengthSquared(pos - camera.Position()) < Arrived &&
                            Angle(rot, camera.Rotation()) < Arrived && std::abs(fov - camera.FieldOfView) < Arrived);
    timeout += Time::Delta();
    speedRatio = timeMax > 0 ? 1 - Clamp01(timeout / timeMax) : 0;

    camera.Object().SetWorldPose({pos, rot});
    camera.FieldOfView = fov;
    // In a pause no mode places the camera, so the blend would only have arrived at itself.
    return !arrived || Time::Delta() == 0;
}

}  // namespace Game::Character
