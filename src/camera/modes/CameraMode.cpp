/*
 * Gives the camera modes their shared state and the steps from which they build a view. Init
 * fetches the collaborators and measures where the camera stands, GameUpdate eases the head height
 * and applies the configuration, and a mode's own placing goes through ApproachDistance and
 * PlaceCamera. The view is not stored here as angles: ViewDirection derives it from the
 * collision's untilted rotation whenever it is needed.
 */
#include "camera/modes/CameraMode.h"

#include "camera/CameraManager.h"
#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "camera/utils/CameraMath.h"
#include "camera/utils/Interpolation.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Game::Character {

namespace {

constexpr float CrouchedHeadOffset = 1.2f;  // m
constexpr float HeadSpeed = 2.5f;           // m/s, in crouching and rising
constexpr float LowestHead = 0.3f;          // m above the target

}  // namespace

void CameraMode::Describe(Fields<CameraMode>& fields) {
    fields.Add("Target", &CameraMode::Target);
    fields.Add("DefaultConfiguration", &CameraMode::DefaultConfiguration);
    fields.Add("EnableLiveGUI", &CameraMode::EnableLiveGUI);
    fields.Watch("cameraTarget", &CameraMode::cameraTarget);
    fields.Watch("targetDistance", &CameraMode::targetDistance);
}

void CameraMode::Init() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    viewCamera = manager->ViewCamera;
    inputManager = InputManager::Instance();
    collision = CameraCollision::Instance();
    config = Get<Config>();
    // Set at once and not eased, so that a mode starts at the right height. This reads the input
    // and the collision, which therefore have to be fetched first.
    headOffset = WantedHeadOffset();
    if (!Target) Target = manager->CameraTarget;
    // Without a target, the point and the distance of an earlier activation stay.
    if (!Target) return;
    cameraTarget = Target->Position();
    targetDistance = Distance(viewCamera->Position(), cameraTarget);
}

void CameraMode::GameUpdate() {
    static const Key orthographicKey("O");
    headOffset = MoveTowards(headOffset, WantedHeadOffset(), HeadSpeed * Time::Delta());
    if (config) {
        config->EnableLiveGUI(EnableLiveGUI);
        config->Update();
    }
    // A configuration that has this bool decides in each frame, and the key is then ignored.
    if (config && config->IsBool("Orthographic")) {
        EnableOrthoCamera(config->GetBool("Orthographic"));
    } else if (Input::KeyDown(orthographicKey)) {
        EnableOrthoCamera(!viewCamera->Orthographic);
    }
}

void CameraMode::KeepClear(CameraCollision& collision) {
    collision.KeepClear(TargetPosition(), GetTargetHeadPos());
}

// Half the distance becomes the size, and twice the size the distance again: 6 m give a size of 3,
// and leaving with 3 puts the camera 6 m away. The early return matters because a configuration
// repeats its wish in each frame, which would otherwise place the camera anew each time.
void CameraMode::EnableOrthoCamera(bool status) {
    if (viewCamera->Orthographic == status) return;
    viewCamera->Orthographic = status;
    if (status) {
        viewCamera->OrthographicSize = Distance(viewCamera->Position(), cameraTarget) / 2;
    } else {
        PlaceCamera(ViewDirection(), 2 * viewCamera->OrthographicSize);
    }
}

void CameraMode::SetCameraConfigMode(std::string_view modeName) {
    if (config) config->SetCameraMode(modeName);
}

float CameraMode::WantedHeadOffset() const {
    return inputManager->GetInput(InputType::Crouch, false) ? CrouchedHeadOffset : collision->GetHeadOffset();
}

// For a target that is upside down and an offset of 1.2, y goes from -1.2 to 0.3. The inner min
// keeps an offset that is itself below 0.3 from being raised.
Vec3 CameraMode::GetTargetHeadPos() const {
    Vec3 offset = (Target ? Target->Up() : Up) * headOffset;
    // The up of a ragdoll's hips may point into the ground.
    offset.y = std::max(offset.y, std::min(headOffset, LowestHead));
    return TargetPosition() + offset;
}

Vec3 CameraMode::GetOffsetPos() const {
    const Vec3 offset = config->GetVector3("TargetOffset");
    const SceneObject& view = viewCamera->Object();
    return VectorXZ(view.Right()) * offset.x + Up * offset.y + VectorXZ(view.Forward()) * offset.z;
}

Vec3 CameraMode::ViewDirection() const {
    return collision->UntiltedRotation() * Forward;
}

void CameraMode::ApproachDistance(float freeDistance) {
    // Room for 2 m against a present 5 m takes the clip speed, 5 m against 2 m the return speed.
    const float share = freeDistance < targetDistance ? collision->GetClipSpeed() : collision->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, freeDistance, share);
}

// The direction must have length 1 for the distance to be in metres. The camera looks along it, so
// cameraTarget is in the middle of the picture.
void CameraMode::PlaceCamera(Vec3 direction, float distance) {
    viewCamera->Object().SetWorldPose({cameraTarget - direction * distance, LookRotation(direction)});
}

}  // namespace Game::Character
