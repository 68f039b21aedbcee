/*
 * Puts a traffic driver onto a car's body, lets it go again and works out the speed it aims for.
 * Init takes hold of the body, the wheels and the lane's two ends, draws a cruise speed and starts
 * a short routine that matches the speed of a car met ahead. That routine reads lastVehicle and
 * pseudoObsacleObject, so Init clears both before it runs. DisableControll keeps what Init
 * gathered and only holds the wheels, while DeInit drops the body, the car and the wheel lists.
 */
#include "city/traffic/TrafficDriver.h"

#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/motorcycle/DrivableMotorcycle.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Traffic {

using Vehicle::SimpleWheelController;

void TrafficDriver::Describe(Fields<TrafficDriver>& fields) {
    fields.Add("EngineAudioSource", &TrafficDriver::EngineAudioSource);
    fields.Watch("IsControlled", &TrafficDriver::IsControlled);
    fields.Watch("line", &TrafficDriver::line);
    fields.Watch("target", &TrafficDriver::target);
    fields.Watch("cruiseVel", &TrafficDriver::cruiseVel);
    fields.Watch("speed", &TrafficDriver::speed);
    fields.Watch("roadBlocked", &TrafficDriver::roadBlocked);
    fields.Watch("stayTimeout", &TrafficDriver::stayTimeout);
    fields.Watch("klaxonTimeout", &TrafficDriver::klaxonTimeout);
    fields.Watch("accelerationImitation", &TrafficDriver::accelerationImitation);
    fields.Watch("throttle", &TrafficDriver::throttle);
    fields.Watch("steer", &TrafficDriver::steer);
    fields.Watch("drivableVehicle", &TrafficDriver::drivableVehicle);
}

void TrafficDriver::OnCreated() {
    if (PseudoObstacleLayerNumber == -1) PseudoObstacleLayerNumber = Layers::Named(PseudoObstaclesLayerName);
}

void TrafficDriver::Init(Ref<RigidBody> rb, Ref<SceneObject> initialPoint, RoadPoint* from, RoadPoint* to, int lane) {
    fromPoint = from;
    toPoint = to;
    line = lane;
    initPoint = from->Point;
    IsControlled = true;
    stayTimeout = 0;
    initTime = Time::SinceSceneLoad();
    RootBody = rb;
    InitialPoint = initialPoint;
    if (InitialPoint) Object().SetWorldPose(InitialPoint->WorldPose());

    trigger = Get<BoxCollider>();
    if (trigger) {
        const Vec3 size = trigger->Size();
        // With a share of 0.51, a sensor 4 m long gets its centre at 2.04 m, so its rear face lies
        // 0.04 m ahead of this object's origin and the box never reaches back over the seat.
        trigger->SetCenter({0, SensorCentreShare * size.y, SensorCentreShare * size.z});
    }

    TrafficManager::Instance()->CalcTargetPoint(fromPoint, toPoint, line, startLine, target);

    drivableVehicle = RootBody->Get<Vehicle::DrivableVehicle>();
    isMotorcycle = RootBody->Get<Vehicle::DrivableMotorcycle>() != nullptr;
    wheels = RootBody->Object().GetAllInChildren<SimpleWheelController>();
    steeringWheels.clear();
    for (const Ref<SimpleWheelController>& wheel : wheels)
        if (wheel->IsSteeringWheel) steeringWheels.push_back(wheel);

    float topSpeed = SpeedLimit;
    if (drivableVehicle) {
        drivableVehicle->ConstraintsSetup(true);
        // Without these details the forces keep whatever the fields held before Init.
        if (const Ref<Vehicle::VehicleSpecific> details = drivableVehicle->VehicleSpecificPrefab) {
            pullForce = TruncateToInt(details->PullForce);
            engineTorque = TruncateToInt(details->EngineTorque);
            rotateForce = TruncateToInt(details->RotateForce);
            brakeTorque = details->BrakeTorque;
            steerMaxAngle = TruncateToInt(details->SteerMaxAngle);
        }
        topSpeed = drivableVehicle->MaxSpeed;
    }
    // A fifth to two fifths of what the car could do: the city's drivers are in no hurry.
    const float share =
        static_cast<float>(TrafficManager::Instance()->VehicleChance().Range(CruiseShareMin, CruiseShareMax + 1)) *
        0.01f;
    // A car with a top speed of 150 km/h that draws 30 cruises at 45 km/h. Even at the highest
    // share, 39, the cap bites only for top speeds above about 256 km/h.
    cruiseVel = std::min(topSpeed * share, SpeedLimit);

    roadBlocked = false;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    blockingVehicle = nullptr;
    accelerationImitation = 1;
    lastPosition = RootBody->Position();
    Run(StartSpeedRoutine());
    // Clears torque left on the wheels, such as the brake that DisableControll sets.
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(0);
    }

    if (EngineAudioSource && drivableVehicle && drivableVehicle->VehicleSpecificPrefab) {
        const Ref<Vehicle::CarSpecific> car = drivableVehicle->VehicleSpecificPrefab->Get<Vehicle::CarSpecific>();
        if (car && !car->EngineSounds.empty()) {
            EngineAudioSource->Clip = car->EngineSounds.front();
            EngineAudioSource->Play();
        }
    }
}

void TrafficDriver::DeInit() {
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        // The list dates from Init, so an entry may be null by now.
        if (!wheel) continue;
        wheel->SetSteerAngle(0);
        wheel->SetMotorTorque(0);
    }
    wheels.clear();
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->Clip = {};
    }
    IsControlled = false;
    // A start routine that is still running checks RootBody, so after this it sets no more speeds.
    RootBody = nullptr;
    InitialPoint = nullptr;
    steeringWheels.clear();
    drivableVehicle = nullptr;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    blockingVehicle = nullptr;
}

// The body and the wheel list stay in place, so DeInit can still follow.
void TrafficDriver::DisableControll() {
    IsControlled = false;
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        if (!wheel) continue;
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(brakeTorque);
    }
}

// Works in km/h up to the last line. With a cruise of 36 and a point limited to 18, the result is
// 10 m/s from afar and 5 m/s within SpeedLimitDistance. The distance is taken to the road point
// itself, not to the lane's end in `target`.
float TrafficDriver::CalcCurrentCruiseVel() const {
    constexpr float MpsPerKmh = 0.2777778f;
    if (roadBlocked) return 0;
    float cruise = cruiseVel;
    if (toPoint && RootBody && Distance(RootBody->Position(), toPoint->Point) < SpeedLimitDistance)
        cruise = std::min(cruise, toPoint->SpeedLimit);
    return cruise * MpsPerKmh;
}

// Only the first wheel is asked; a car without wheels, or with a null first one, counts as not
// simulated.
bool TrafficDriver::FirstWheelSimulated() const {
    return !wheels.empty() && wheels.front() && wheels.front()->IsSimulateWheel();
}

Routine TrafficDriver::StartSpeedRoutine() {
    calculateStartSpeed = true;
    // Cars that come on the same lane start exactly aligned, so the one behind rolls at the speed of the one ahead.
    for (float left = CalculateStartSpeedTime; left > 0; left -= Time::Delta()) {
        // The forwards have unit length, so the limit allows about 0.00001 rad between them. A car
        // on a bend or a crossing road fails the test and the wait goes on.
        if (lastVehicle && RootBody &&
            LengthSquared(lastVehicle->Object().Forward() - Object().Forward()) < SameHeading) {
            // The wait ends here even if the car ahead has no body to copy from. Since this case
            // is tested first, a car on the same heading wins over a stop obstacle met in the same
            // frame.
            if (const Ref<RigidBody> ahead = lastVehicle->MainRigidbody()) RootBody->SetVelocity(ahead->Velocity());
            break;
        }
        if (pseudoObsacleObject && RootBody) {
            RootBody->SetVelocity(Zero);
            break;
        }
        co_await NextFrame();
    }
    // Both breaks and the timeout end up here, so the flag is set only while the routine runs.
    calculateStartSpeed = false;
}

}  // namespace Game::Traffic
