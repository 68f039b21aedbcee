/*
 * Places a camera that turns around the target at a set downward angle, without any input. The yaw
 * is read from the present view and advanced, so the circle goes on from wherever the camera was.
 * Without a target it goes on around the last point.
 */
#include "camera/modes/DeadCameraMode.h"

#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/utils/CameraMath.h"
#include "platform/render/Camera.h"

namespace Game::Character {

void DeadCameraMode::PostUpdate() {
    viewCamera->FieldOfView = config->GetFloat("FOV");
    // Radians: a RotationSpeed of 0.1 takes about 63 s for a round.
    const float yaw = ToSpherical(ViewDirection()).Yaw + config->GetFloat("RotationSpeed") * Time::Delta();
    if (config->GetBool("Collision")) {
        const float wanted = config->GetFloat("Distance");
        ApproachDistance(
            collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), ViewDirection(), wanted).Distance);
    }
    if (Target) cameraTarget = Target->Position() + GetOffsetPos();
    // An Angle of 30 degrees becomes a pitch of -30, which looks down.
    PlaceCamera(ToCartesian({yaw, -Radians(config->GetFloat("Angle"))}), targetDistance);
}

}  // namespace Game::Character
