// The five boxes ahead of a car that drives itself, and which wheels it needs.

#include "vehicles/autopilot/Autopilot.h"
#include "camera/CameraManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/VehicleSpecific.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Vehicle {
namespace {

// A car need not have all five sensors: a missing kind gives null, which the helpers below and the
// loops over the boxes skip.
Ref<BoxCollider> Box(const std::map<CollisionTrigger::Sensor, Ref<BoxCollider>>& sensors,
                     CollisionTrigger::Sensor kind) {
    const auto found = sensors.find(kind);
    return found == sensors.end() ? nullptr : found->second;
}

void SetWidth(const Ref<BoxCollider>& box, float width) {
    if (box) box->SetSize({width, box->Size().y, box->Size().z});
}

void SetX(const Ref<BoxCollider>& box, float x) {
    if (box) box->Object().SetLocalPosition({x, box->Object().LocalPosition().y, box->Object().LocalPosition().z});
}

// A missing box counts as having no width, so the offsets can still be computed.
float Width(const Ref<BoxCollider>& box) {
    return box ? box->Size().x : 0;
}

}  // namespace

// Fits the boxes to the body's width and height. Without a vehicle or its details they stay as
// they are.
void Autopilot::PlaceSensors() {
    const Ref<VehicleSpecific> details = drivableVehicle ? drivableVehicle->VehicleSpecificPrefab : nullptr;
    if (!details) return;
    const float width = details->MaxWidth;
    const float height = details->MaxHeight;
    const Ref<BoxCollider> front = Box(sensors, Sensor::Front), right = Box(sensors, Sensor::Right),
                           left = Box(sensors, Sensor::Left), rightBlocking = Box(sensors, Sensor::RightBlocking),
                           leftBlocking = Box(sensors, Sensor::LeftBlocking);
    // The three ahead sit side by side across the body; the blocking two just outside it.
    SetWidth(front, width / 2);
    SetWidth(right, width / 4);
    SetWidth(left, width / 4);
    // The offsets read the widths back, so the widths are set first. For a body 2 m wide the front
    // box is 1 m and each side box 0.5 m; the right one is centred at 0.75 and spans 0.5 to 1, up
    // to the edge of the body.
    SetX(right, (Width(front) + Width(right)) / 2);
    SetX(left, -(Width(front) + Width(right)) / 2);
    SetX(rightBlocking, (width + Width(leftBlocking)) / 2);
    SetX(leftBlocking, -(width + Width(leftBlocking)) / 2);
    for (const auto& [kind, box] : sensors) {
        if (!box) continue;
        box->SetSize({box->Size().x, height, box->Size().z});
        // Half the height as centre puts the bottom of the box level with its object.
        box->SetCenter({box->Center().x, height / 2, box->Center().z});
    }
    ResizeSensors();
}

// Faster driving makes the boxes longer, up to `MaxSensorVelocity`. With a factor of 0.5, an
// expander of 1 and a shift of 2, a speed of 10 m/s below that cap gives a length of 7.
void Autopilot::ResizeSensors() {
    const float reach = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (const auto& [kind, box] : sensors) {
        if (!box) continue;
        // The sensor's enum value is the index, so both tables must follow the order of `Sensor`.
        const float length = reach * SensorsExpanders[int(kind)] + SensorsShift[int(kind)];
        box->SetSize({box->Size().x, box->Size().y, length});
        // The centre moves with the length, so the near face stays put and the box grows forward
        // only.
        box->SetCenter({box->Center().x, box->Center().y, length / 2});
    }
}

// Raises a flag that `ApplySensors` reads in the next physics step; `OnPhysicsStep` clears it
// afterwards. A collider without a body raises it at any speed.
void Autopilot::OnSensorStay(Collider& otherCollider, Sensor sensor) {
    if (!rootBody) return;
    if (const Ref<RigidBody> body = otherCollider.Body()) {
        // Something that moves counts only while it is being caught up with.
        const float closing = Dot(body->Velocity() - rootBody->Velocity(), rootBody->Object().Forward());
        const float distance = Distance(rootBody->Position(), body->Position());
        // `closing` is negative while the gap shrinks. With a margin of 5, a body 15 m away counts
        // once the car gains on it by 10 m/s or more, and one 3 m away counts unless it pulls
        // ahead by more than 2 m/s.
        if (closing > ClosingMargin - distance) return;
    }
    switch (sensor) {
        case Sensor::Front: frontS = true; break;
        case Sensor::Right: rightS = true; break;
        case Sensor::Left: leftS = true; break;
        case Sensor::RightBlocking: rightBlockS = true; break;
        case Sensor::LeftBlocking: leftBlockS = true; break;
    }
}

// The first wheel speaks for the whole set. Real wheels are kept while in the air, but simulated
// ones may still become real there.
void Autopilot::SwitchWheels() {
    if (!drivableVehicle || wheels.empty()) return;
    // A car in the air keeps the wheels that it has.
    if (!wheels.front()->IsSimulateWheel() && !drivableVehicle->OnGround) return;
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // Without a camera the distance is infinite, which chooses the simulated wheels.
    const float distance = camera ? Distance(camera->Position(), rootBody->Position()) : Infinity;
    const bool seen = cameras && cameras->IsInCameraFrustrum(rootBody->Position());
    const bool real = distance < AlwaysRealWheelsDistance || (distance < DistanceToSwitchWheel && seen);
    drivableVehicle->SwitchWheelState(real);
}

}  // namespace Game::Vehicle
