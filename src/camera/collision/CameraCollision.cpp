/*
 * Keeps the view clear of walls, bodies and vehicles in two stages. ProcessCollision works out how
 * far from its target the camera may stand, and KeepClear or KeepClearOfVehicle later corrects the
 * pose that the camera has been given. The first stage leaves freeDistance behind, from which the
 * second picks the near plane. A tilt added in KeepClear is remembered, and RemoveTilt must take
 * it off before the next pose is built.
 */
#include "camera/collision/CameraCollision.h"

#include "camera/CameraManager.h"
#include "camera/collision/IgnoreCollision.h"
#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace Game::Character {

namespace {

constexpr float DistanceToSwitchNearClipPlanes = 2;  // m
constexpr float LowDistanceNearClipPlanes = 0.07f;   // m
constexpr float LeastTilt = 0.01f;                   // degrees
/// m beside the box of the vehicle that he leaves, from which the view behind him no longer grazes it: the point
/// looked at is half a metre to his right, and the camera keeps 0.2 m from what it passes.
constexpr float OutOfTheVehicle = 1.2f;

// Firing counts as aiming here, even without the aim input.
bool PlayerAims() {
    const InputManager& slots = *InputManager::Instance();
    return slots.GetInput(InputType::Aim, false) || slots.GetInput(InputType::Fire, false);
}

}  // namespace

void CameraCollision::Describe(Fields<CameraCollision>& fields) {
    fields.Add(
        "GuardedLayers", [](CameraCollision& self) { return self.guard.Layers; },
        [](CameraCollision& self, LayerMask layers) { self.guard.Layers = layers; });
    fields.Add("BodyLayers", &CameraCollision::BodyLayers);
    fields.Watch("Enabled", &CameraCollision::colliding);
    fields.Watch("freeDistance", &CameraCollision::freeDistance);
    fields.Watch("tilt", &CameraCollision::tilt);
    fields.Watch("shoulder", [](CameraCollision& self) { return self.guard.Shoulder(); });
    fields.Watch("shoulderSide", [](CameraCollision& self) { return self.guard.Side(); });
    fields.Watch("headInView", &CameraCollision::headInView);
    fields.Watch("cameraNearClipPlanes", &CameraCollision::nearClip);
    fields.Watch("vehicleLeft", [](CameraCollision& self) { return self.vehicleLeft != nullptr; });
}

void CameraCollision::OnCreated() {
    ReplaceInstance();
    config = &Require<Config>();
}

CameraCollision::Room CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance) {
    // With collision off this is the answer: 1 is the whole way from the head to the target point,
    // and the distance is the one asked for.
    Room room{1, distance};
    if (colliding) {
        const std::string& name = config->GetSelection("CollisionAlgorithm");
        ViewCollision* algorithm = GetCollisionAlgorithm(name);
        if (!algorithm) throw Error("\"{}\" is no collision algorithm of the camera", name);
        // The target point is settled first, because the distance is then measured from it: a
        // value of 0.5 starts halfway between the head and the wanted point.
        room.Target = targetCollision.CalculateTarget(*config, targetHead, cameraTarget);
        room.Distance = algorithm->Process(*config, Lerp(targetHead, cameraTarget, room.Target), dir, distance);
    }
    // Stored with collision off too, since SetNearClip reads it either way.
    freeDistance = room.Distance;
    return room;
}

// The given head serves only as a direction. With a HeadOffset of 1.7, a head lowered to 1.1 above
// the feet gives an upright point at 1.7.
void CameraCollision::KeepClear(Vec3 targetFeet, Vec3 targetHead) {
    Camera& camera = *CameraManager::Instance()->ViewCamera;
    // The crouch input lowers the head point also while the body runs or jumps upright.
    const Vec3 upright = targetFeet + Normalized(targetHead - targetFeet) * GetHeadOffset();
    // Released before the rest, so a vehicle that he has just got clear of is no longer looked
    // through in this frame.
    ReleaseVehicleLeft(targetFeet);
    if (colliding) {
        camera.Object().SetPosition(guard.Clear(*config, targetFeet, upright, camera.Position(), camera.Rotation()));
        // The tilt is worked out after the move, from the place where the camera now stands. One
        // of 0.01 degrees or less leaves the rotation as it is.
        if (const float wanted = guard.Tilt(camera, upright, PlayerAims()); wanted > LeastTilt) {
            tilt = wanted;
            // Multiplying on the right turns the camera about its own right axis, which lets
            // UntiltedRotation undo it with the opposite angle.
            camera.Object().SetRotation(camera.Rotation() * AngleAxis(tilt, Right));
        }
    }
    headInView = camera.WorldToViewport(upright);
    const bool caught = ViewGuard::IsInBody(camera.Position(), targetFeet, upright);
    // Both cases write the mask, so the body comes back once the camera is out of it. Other layers
    // stay as they were: 1101 without 0100 is 1001.
    camera.VisibleLayers = caught ? camera.VisibleLayers & ~BodyLayers : camera.VisibleLayers | BodyLayers;
    SetNearClip(camera);
}

void CameraCollision::KeepClearOfVehicle(const Pose& pose, const Bounds& body) {
    Camera& camera = *CameraManager::Instance()->ViewCamera;
    if (colliding) camera.Object().SetPosition(guard.ClearOfVehicle(*config, pose, body, camera.Position()));
    // The box is in the vehicle's own space, so the pose carries its centre into the world.
    headInView = camera.WorldToViewport(pose * body.Center());
    // The driver is inside the body, which the camera never is.
    camera.VisibleLayers = camera.VisibleLayers | BodyLayers;
    SetNearClip(camera);
}

void CameraCollision::LookThroughUntilClear(Ref<RigidBody> vehicleBody, const Bounds& box) {
    // An empty box has no edge that he could get clear of, so no vehicle is remembered for it.
    vehicleLeft = box.IsEmpty() ? nullptr : vehicleBody;
    vehicleLeftBox = box;
}

bool CameraCollision::IsLookedThrough(const Collider& collider) const {
    // The first test matters for a collider without a body, which would otherwise equal an unset
    // vehicleLeft.
    return vehicleLeft && collider.Body() == vehicleLeft;
}

void CameraCollision::ReleaseVehicleLeft(Vec3 feet) {
    if (!vehicleLeft) return;
    // In the vehicle's own space the box turns and moves with it, so a vehicle that rolls on is
    // still measured correctly.
    const Vec3 local = vehicleLeft->Object().ToLocalPoint(feet);
    // The margin goes on every side: a box from -1 to 1 m across reaches from -2.2 to 2.2, so feet
    // at 2.0 keep the vehicle looked through and feet at 2.3 release it. After that it stays
    // released until LookThroughUntilClear is called again.
    const Bounds around{vehicleLeftBox.Min - OutOfTheVehicle, vehicleLeftBox.Max + OutOfTheVehicle};
    if (!around.Contains(local)) vehicleLeft = nullptr;
}

void CameraCollision::SetNearClip(Camera& camera) {
    // By the room behind alone, so that it goes back out as soon as the wall has gone. Beside a wall the guard keeps
    // the camera further from it than the corners of the usual plane reach.
    const float wanted =
        freeDistance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : config->GetFloat("NearClipPlane");
    // The camera is written to only when the choice changes. A free distance of 1.5 m gives the
    // near plane of 0.07 m, while exactly 2 m already gives the configured one.
    if (wanted != nearClip) camera.NearClip = nearClip = wanted;
}

Quat CameraCollision::UntiltedRotation() const {
    return CameraManager::Instance()->ViewCamera->Rotation() * AngleAxis(-tilt, Right);
}

void CameraCollision::RemoveTilt() {
    if (tilt > 0) CameraManager::Instance()->ViewCamera->Object().SetRotation(UntiltedRotation());
    // Clearing the angle makes a second call harmless, as there is nothing left to turn back.
    tilt = 0;
}

void CameraCollision::SetCollisionConfig(std::string_view modeName) {
    config->SetCameraMode(modeName);
}

// The names must match exactly. Any other gives null, which ProcessCollision turns into an error
// with the name in it. The results point to members of this component and live no longer than it
// does.
ViewCollision* CameraCollision::GetCollisionAlgorithm(std::string_view algorithm) {
    if (algorithm == "Simple") return &simpleCollision;
    if (algorithm == "Spherical") return &sphericalCollision;
    if (algorithm == "Volumetric") return &volumetricCollision;
    return nullptr;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) const {
    return ViewCollision::GetCollisionClass(collider, *config);
}

// Like the getters below, this asks the config on each call instead of keeping a copy, so it
// follows a change made through SetCollisionConfig.
float CameraCollision::GetHeadOffset() const {
    return config->GetFloat("HeadOffset");
}

float CameraCollision::GetRaycastTolerance() const {
    return config->GetFloat("RaycastTolerance");
}

float CameraCollision::GetClipSpeed() const {
    return config->GetFloat("ClipSpeed");
}

float CameraCollision::GetReturnSpeed() const {
    return config->GetFloat("ReturnSpeed");
}

float CameraCollision::GetTargetClipSpeed() const {
    return config->GetFloat("TargetClipSpeed");
}

float CameraCollision::GetReturnTargetSpeed() const {
    return config->GetFloat("ReturnTargetSpeed");
}

void IgnoreCollision::Describe(Fields<IgnoreCollision>& fields) {
    fields.Add("NeededCameraMods", &IgnoreCollision::NeededCameraMods);
}

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    // An empty list means every mode, even when none is current. With a list, having no current
    // mode counts as no match.
    if (NeededCameraMods.empty()) return true;
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    return mode && std::ranges::count(NeededCameraMods, mode->ModeType()) > 0;
}

}  // namespace Game::Character
