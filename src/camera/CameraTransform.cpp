#include "camera/CameraTransform.h"

#include "camera/utils/CameraMath.h"
#include "platform/render/Camera.h"

namespace Game::Character {

namespace {

constexpr float FovSmoothTime = 0.05f;  // s
constexpr float Arrived = 0.001f;       // of square metres and of degrees

}  // namespace

CameraTransform::CameraTransform(const Camera& camera)
    : pos(camera.Position()), rot(camera.Rotation()), fov(camera.FieldOfView) {}

bool CameraTransform::Interpolate(Camera& camera, float speed, float timeMax) {
    const float smoothTime = speedRatio * speed;
    pos = SmoothDamp(pos, camera.Position(), posVel, smoothTime);
    fov = SmoothDamp(fov, camera.FieldOfView, fovVel, FovSmoothTime);

    Vec3 angles = ToEuler(rot);
    const Vec3 wanted = camera.Object().Euler();
    for (int axis = 0; axis < 3; ++axis) {
        const float target = angles[axis] + DeltaAngle(angles[axis], wanted[axis]);
        angles[axis] = SmoothDamp(angles[axis], target, rotVel[axis], smoothTime);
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
