#include "vehicles/car/DrivableCar.h"

#include "foundation/pool/PoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/controller/VehicleController.h"
#include "vehicles/status/VehicleStatus.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Vehicle {

void DrivableCar::Describe(Fields<DrivableCar>& fields) {
    fields.Extends<DrivableVehicle>();
    fields.Add("HasEnterAnim", &DrivableCar::HasEnterAnim);
    fields.Add("HasExitAnim", &DrivableCar::HasExitAnim);
    fields.Add("KerbStepHeight", &DrivableCar::KerbStepHeight, AtLeast(0));
    fields.Watch("whileDoorOpenLock", &DrivableCar::whileDoorOpenLock);
    fields.Watch("clearanceHeight", &DrivableCar::clearanceHeight);
    fields.Watch("wheels", &DrivableCar::wheels);
}

void DrivableCar::AfterLoad() const {
    if (!VehicleControllerPrefab) throw Error("a car needs a VehicleControllerPrefab");
    if (!GetInChildren<VehicleStatus>(Inactive::Include)) throw Error("a car needs a VehicleStatus on a child");
    const auto& doors = VehiclePoints.EnterFromPositions;
    const bool allDoors = doors.size() >= DoorPointCount &&
                          std::ranges::all_of(doors, [](const Ref<SceneObject>& point) { return bool(point); });
    if (!allDoors) throw Error("a car needs {} EnterFromPositions", DoorPointCount);
}

void DrivableCar::OnCreated() {
    DrivableVehicle::OnCreated();
    if (terrainLayerMask == LayerMask::All()) terrainLayerMask = LayerMask::Only(terrainLayerNumber);
    wheels = GetAllInChildren<SimpleWheelController>(Inactive::Include);
    if (wheels.empty()) Log::Error("Drivable car without wheels");
}

void DrivableCar::Init() {
    DrivableVehicle::Init();
    SwitchWheelState(false);
}

void DrivableCar::DeInit() {
    ReturnDoorDetails();
    for (const Ref<SimpleWheelController>& wheel : wheels) wheel->DeInit();
    DrivableVehicle::DeInit();
}

void DrivableCar::Drive(Player& driver) {
    ReturnDoorDetails();
    SwitchWheelState(true);
    DrivableVehicle::Drive(driver);
}

bool DrivableCar::IsAbleToEnter() {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::StopVehicle() {
    for (const Ref<SimpleWheelController>& wheel : wheels) wheel->SetBrakeTorque(StopBrakeTorque);
}

void DrivableCar::SwitchWheelState(bool useWheelCollider) {
    const Ref<VehicleStatus> status = GetVehicleStatus();
    if (status && status->CoverWheelsHeightFactor == 1) return;
    if (wheels.empty() || wheels.front()->IsSimulateWheel() != useWheelCollider) return;
    for (const Ref<SimpleWheelController>& wheel : wheels) wheel->SwitchWheelType(useWheelCollider);
    if (status) status->ChangeColliderSize(!useWheelCollider);
}

void DrivableCar::OnContactEnter(const Contact& contact) {
    DrivableVehicle::OnContactEnter(contact);
    // Someone who walks into a parked car must meet its wheels, not the box that stands in for them.
    if (!wheels.empty() && wheels.front()->IsSimulateWheel() && contact.Other->Object().Layer() == chatacterLayerNumber)
        SwitchWheelState(true);
}

void DrivableCar::OnContactStay(const Contact& contact) {
    StepUpKerb(contact);
}

void DrivableCar::StepUpKerb(const Contact& contact) {
    // How far into the kerb its top is looked for, and how high above it the body is set down.
    constexpr float TopReach = 0.1f, Clearance = 0.02f;  // m
    constexpr float SteepestFace = 0.8f;                 // of the up axis in the normal of a kerb's face or bevel
    constexpr float SlowestClimb = 0.1f;                 // m/s towards the kerb, also what one step's push gives
    if (KerbStepHeight <= 0 || wheels.empty() || !wheels.front()->IsSimulateWheel()) return;
    if (contact.Other->Object().Layer() != terrainLayerNumber) return;
    const Vec3 up = Object().Up();
    const QueryFilter filter{LayerMask::Only(terrainLayerNumber), Triggers::Ignore};
    float step = 0;
    for (const ContactPoint& point : contact.Points) {
        // The normal points at the car: the kerb lies on its other side.
        const Vec3 into = -Normalized(point.Normal - up * Dot(point.Normal, up));
        if (std::abs(Dot(point.Normal, up)) > SteepestFace || !IsFinite(into)) continue;
        // Only a car that drives at it: one parked against it stays where it stands.
        if (Dot(-contact.RelativeVelocity, into) < SlowestClimb) continue;
        const float rise = Dot(point.Position - Position(), up);
        if (rise < 0 || rise > KerbStepHeight) continue;
        const Vec3 above = point.Position + into * TopReach + up * (KerbStepHeight - rise + Clearance);
        const std::optional<RayHit> top = Physics::Raycast(above, -up, KerbStepHeight + Clearance, filter);
        // A wall that goes on up is no kerb.
        if (!top || top->Distance <= 0) continue;
        const float height = Dot(top->Point - Position(), up);
        if (height <= KerbStepHeight) step = std::max(step, height);
    }
    if (step > 0) Object().SetPosition(Position() + up * (step + Clearance));
}

void DrivableCar::OnCollisionSpecific(const Contact& contact) {
    if (contact.Other->Object().Layer() != terrainLayerNumber) SwitchWheelState(true);
}

void DrivableCar::CheckLocationOnGround() {
    if (wheels.empty()) return;
    if (!wheels.front()->IsSimulateWheel()) {
        OnGround =
            std::ranges::any_of(wheels, [](const Ref<SimpleWheelController>& wheel) { return wheel->IsGrounded(); });
        return;
    }
    if (!DummyDriver) {
        OnGround = true;
        return;
    }
    const Vec3 down = -Object().Up();
    const QueryFilter filter{terrainLayerMask, Triggers::Ignore};
    // The root lies on the ground, and a hair below it once the body has settled: the ray starts above it.
    const Vec3 from = Position() - down * GroundRayLift;
    if (clearanceHeight < 0) {
        const std::optional<RayHit> hit = Physics::Raycast(from, down, GroundRayLift + GroundRayLength, filter);
        OnGround = hit.has_value();
        if (hit) clearanceHeight = hit->Distance + ClearanceMargin;
    } else {
        OnGround = Physics::Raycast(from, down, clearanceHeight, filter).has_value();
    }
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Ref<RigidBody> body = MainRigidbody();
    if (!body) return;
    const Vec3 center = VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : body->Position();
    const Vec3 right = Object().Right();
    float sum = 0;
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        const float travel = wheel->SuspensionDistance();
        if (travel <= 0) continue;
        Vec3 hub;
        Quat turn;
        wheel->GetWorldPose(hub, turn);
        const Vec3 mount = wheel->Position();
        // The more a wheel hangs down, the further its side of the body is lifted: pull that side back down.
        sum += Distance(hub, mount) / travel * Dot(center - mount, right);
    }
    body->AddLocalTorque(Platform::Forward * (sum * force));
}

}  // namespace Game::Vehicle
