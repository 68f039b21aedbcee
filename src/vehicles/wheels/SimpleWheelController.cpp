/*
 * Gives a vehicle one wheel interface over two modes, chosen by whether the physical wheel exists
 * and is enabled. Setters for torque and steering keep their value in a field and pass it on when
 * the wheel is physical; getters read from whichever side is in force. Each frame OnFrame places
 * the model, from the physical pose or from the kept torque and angle. On physics steps,
 * ScaleWheel changes the radius under the hero.
 */
#include "vehicles/wheels/SimpleWheelController.h"

#include "platform/physics/Wheel.h"

namespace Game::Vehicle {

void SimpleWheelController::Describe(Fields<SimpleWheelController>& fields) {
    fields.Add("Wheel", &SimpleWheelController::Wheel);
    fields.Add("WheelModel", &SimpleWheelController::WheelModel);
    fields.Add("WheelPoint", &SimpleWheelController::WheelPoint);
    fields.Add("IsBikeWheel", &SimpleWheelController::IsBikeWheel);
    fields.Add("IsSteeringWheel", &SimpleWheelController::IsSteeringWheel);
    // From IsSimulateWheel down, these name getters, so the value watched follows the current mode
    // and not the stored field.
    fields.Watch("PlayerInThisVehicle", &SimpleWheelController::PlayerInThisVehicle);
    fields.Watch("IsSimulateWheel", &SimpleWheelController::IsSimulateWheel);
    fields.Watch("IsGrounded", &SimpleWheelController::IsGrounded);
    fields.Watch("MotorTorque", &SimpleWheelController::MotorTorque);
    fields.Watch("BrakeTorque", &SimpleWheelController::BrakeTorque);
    fields.Watch("SteerAngle", &SimpleWheelController::SteerAngle);
}

void SimpleWheelController::OnCreated() {
    if (!Wheel) Wheel = Get<Platform::Wheel>();
    if (!WheelModel && Object().ChildCount() > 0) WheelModel = Object().Child(0);
    // The rest pose has to be taken before the first frame turns the model, as each simulated pose
    // is built from it.
    if (WheelModel) modelRest = WheelModel->LocalPose();
    const float radius = Wheel ? Wheel->Radius() : 0;
    maxWheelRadius = radius * MaxRadiusFactor;
    startWheelRadius = radius;
}

bool SimpleWheelController::IsSimulateWheel() const {
    return !Wheel || !Wheel->IsEnabled();
}

bool SimpleWheelController::IsGrounded() const {
    // A simulated wheel counts as standing on the ground, since it has no contact to ask about.
    return IsSimulateWheel() || Wheel->IsGrounded();
}

float SimpleWheelController::MotorTorque() const {
    return IsSimulateWheel() ? motorTorque : Wheel->MotorTorque();
}

void SimpleWheelController::SetMotorTorque(float torque) {
    if (!IsSimulateWheel()) Wheel->SetMotorTorque(torque);
    // Kept in both modes, so a wheel that turns simulated goes on spinning by the last torque it
    // was given.
    motorTorque = torque;
}

float SimpleWheelController::BrakeTorque() const {
    return IsSimulateWheel() ? 0 : Wheel->BrakeTorque();
}

void SimpleWheelController::SetBrakeTorque(float torque) {
    if (Wheel) Wheel->SetBrakeTorque(torque);
}

float SimpleWheelController::SteerAngle() const {
    return IsSimulateWheel() ? steer : Wheel->SteerAngle();
}

void SimpleWheelController::SetSteerAngle(float degrees) {
    if (!IsSimulateWheel()) Wheel->SetSteerAngle(degrees);
    steer = degrees;
}

float SimpleWheelController::SuspensionDistance() const {
    // A disabled wheel still reports its own travel; the constant serves only when there is none.
    return Wheel ? Wheel->Travel() : SimulatedTravel;
}

void SimpleWheelController::SetSuspensionDistance(float metres) {
    if (!IsSimulateWheel()) Wheel->SetTravel(metres);
}

// When simulated, the pose is that of the visible model, or of this object if it has no model.
void SimpleWheelController::GetWorldPose(Vec3& position, Quat& rotation) const {
    if (!IsSimulateWheel()) {
        const Pose pose = Wheel->WorldPose();
        position = pose.Position;
        rotation = pose.Rotation;
    } else {
        const SceneObject& shown = WheelModel ? *WheelModel : Object();
        position = shown.Position();
        rotation = shown.Rotation();
    }
}

// The caller's hit is left untouched when the answer is false.
bool SimpleWheelController::GetGroundHit(RayHit& hit) const {
    if (!Wheel || !Wheel->GroundHit()) return false;
    hit = *Wheel->GroundHit();
    return true;
}

// Does nothing when the wheel is already in the mode asked for. Going physical clears the object's
// own turn, which would otherwise add to the steering of the wheel.
void SimpleWheelController::SwitchWheelType(bool useWheelCollider) {
    if (!Wheel || Wheel->IsEnabled() == useWheelCollider) return;
    // A wheel that is shown turns its own object to steer; a physical one steers itself.
    if (useWheelCollider && IsSteeringWheel) Object().SetLocalEuler(Zero);
    Wheel->SetEnabled(useWheelCollider);
}

// Undoes at once any growth from ScaleWheel.
void SimpleWheelController::ResetWheelCollider() {
    if (Wheel) Wheel->SetRadius(startWheelRadius);
}

// With zero torque a simulated model stops turning, but the angle it has reached stays, so it does
// not jump.
void SimpleWheelController::DeInit() {
    motorTorque = 0;
    steer = 0;
}

void SimpleWheelController::OnFrame() {
    if (!WheelModel) return;
    if (!IsSimulateWheel()) {
        Pose pose = Wheel->WorldPose();
        if (IsBikeWheel && WheelPoint) {
            const Vec3 point = WheelPoint->Position();
            // The height still comes from the physical wheel, so the model follows the suspension
            // while the point holds it in line.
            pose.Position = {point.x, pose.Position.y, point.z};
        }
        WheelModel->SetWorldPose(pose);
        return;
    }
    // A driver of the city spins a wheel that is only shown by the torque that he gives it.
    spun = spun * FromEuler({motorTorque, 0, 0});
    // The torque has just been used as degrees per frame: 5 turns the model by 90 in 18 frames.
    // Under this object the model only spins, because steering turns its parent.
    if (WheelModel->IsUnder(Object())) {
        WheelModel->SetLocalPose({modelRest.Position, modelRest.Rotation * spun});
        if (IsSteeringWheel) Object().SetLocalEuler({0, steer, 0});
    } else {
        // A model that the car's own model holds turns itself.
        const Quat steered = IsSteeringWheel ? FromEuler({0, steer, 0}) : NoRotation;
        WheelModel->SetLocalPose({modelRest.Position, steered * modelRest.Rotation * spun});
    }
}

void SimpleWheelController::OnPhysicsStep() {
    slowUpdate.ProceedOnFixedUpdate();
}

// Runs through slowUpdate, not on every step. With a step of 0.02 and a starting radius of 0.4,
// the wheel gains 0.02 a call in the air until it reaches 0.6, and loses 0.04 a call on the
// ground. The lower bound keeps the last cut from going under the starting radius.
void SimpleWheelController::ScaleWheel() {
    // The hero's car lands on wheels up to half again as big, which shrink back once they touch the ground.
    if (IsSimulateWheel() || !PlayerInThisVehicle) return;
    const float radius = Wheel->Radius();
    if (Wheel->IsGrounded()) {
        if (radius > startWheelRadius) Wheel->SetRadius(std::max(startWheelRadius, radius - 2 * Time::StepLength));
    } else if (radius < maxWheelRadius) {
        Wheel->SetRadius(radius + Time::StepLength);
    }
}

}  // namespace Game::Vehicle
