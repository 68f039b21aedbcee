/*
 * Drives a car without the hero, either chasing him or touring a list of waypoints. `InitChase` or
 * `InitWaypointTour` binds the autopilot to a body and sets it working; from then on each physics
 * step measures the speed, notices when the car is stuck and lets the chosen tactic steer and
 * pull, while each frame picks the kind of wheels. The sensor boxes report through flags that last
 * for one step. Letting the officer out or sinking ends the work, and `DeInit` drops the car so
 * that another can be bound.
 */
#include "vehicles/autopilot/Autopilot.h"

#include "foundation/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "player/entity/HitEntity.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Vehicle {

void Autopilot::Describe(Fields<Autopilot>& fields) {
    fields.Add("WaterAreaName", &Autopilot::WaterAreaName);
    fields.Add("SteerMaxAngle", &Autopilot::SteerMaxAngle, Between(0, 90));
    fields.Add("RotateForce", &Autopilot::RotateForce, AtLeast(0));
    fields.Add("PullForce", &Autopilot::PullForce, AtLeast(0));
    fields.Add("EngineTorque", &Autopilot::EngineTorque, AtLeast(0));
    fields.Add("BrakeTorque", &Autopilot::BrakeTorque, AtLeast(0));
    fields.Add("OnBrakeForceMultiplier", &Autopilot::OnBrakeForceMultiplier, AtLeast(1));
    fields.Add("StabilizationForce", &Autopilot::StabilizationForce, AtLeast(0));
    fields.Add("CheckDistance", &Autopilot::CheckDistance, Above(0));
    fields.Add("SpeedLimit", &Autopilot::SpeedLimit, Above(0));
    // Must stay above zero, since `ApplySensors` and `Throttle` divide by it.
    fields.Add("SpeedAccuracy", &Autopilot::SpeedAccuracy, Above(0));
    fields.Add("SimulatedReverseSpeed", &Autopilot::SimulatedReverseSpeed, AtLeast(0));
    fields.Add("CheckChaseDistance", &Autopilot::CheckChaseDistance, AtLeast(0));
    fields.Add("NavigatorToUseDistance", &Autopilot::NavigatorToUseDistance, AtLeast(0));
    fields.Add("TargetForwardShift", &Autopilot::TargetForwardShift);
    fields.Add("SensorSizeVelocityFactor", &Autopilot::SensorSizeVelocityFactor, AtLeast(0));
    fields.Add("MaxSensorVelocity", &Autopilot::MaxSensorVelocity, AtLeast(0));
    fields.Add("StackVelocity", &Autopilot::StackVelocity, AtLeast(0));
    fields.Add("StackTimeToAction", &Autopilot::StackTimeToAction, AtLeast(0));
    fields.Add("OneWayTime", &Autopilot::OneWayTime, AtLeast(0));
    fields.Add("MaxTargetVelocityToDrop", &Autopilot::MaxTargetVelocityToDrop, AtLeast(0));
    fields.Add("ExitBlockedCheckFreq", &Autopilot::ExitBlockedCheckFreq, Above(0));
    fields.Add("DistanceToSwitchWheel", &Autopilot::DistanceToSwitchWheel, AtLeast(0));
    fields.Add("MaxDistanceToDrop", &Autopilot::MaxDistanceToDrop, AtLeast(0));
    fields.Add("Triggers", &Autopilot::Triggers);
    fields.Add("NavMeshAgent", &Autopilot::NavMeshAgent);
    fields.Add("DropPassengersBlockingLayer", &Autopilot::DropPassengersBlockingLayer);
    fields.Method("InitChase", &Autopilot::InitChase);
    fields.Watch("isWorking", &Autopilot::isWorking);
    fields.Watch("tactic", &Autopilot::tactic);
    fields.Watch("speed", &Autopilot::speed);
    fields.Watch("cruiseVel", &Autopilot::cruiseVel);
    fields.Watch("isStacked", &Autopilot::isStacked);
    fields.Watch("stackTimer", &Autopilot::stackTimer);
    fields.Watch("stackSteerSign", &Autopilot::stackSteerSign);
    fields.Watch("exitBlockTime", &Autopilot::exitBlockTime);
    fields.Watch("DriverExit", &Autopilot::DriverExit);
    fields.Watch("DriverWasKilled", &Autopilot::DriverWasKilled);
    fields.Watch("target", &Autopilot::target);
    fields.Watch("drivableVehicle", &Autopilot::drivableVehicle);
    fields.Watch("instanceDriver", &Autopilot::instanceDriver);
}

// Gathers the sensor boxes once; they belong to the autopilot and stay in the map through
// `DeInit`, whichever car is bound.
void Autopilot::OnCreated() {
    if (!NavMeshAgent && GameManager::ShowDebugs) Log::Error("NavMeshAgent not found");
    engineAudioSource = Get<AudioSource>();
    if (!Triggers) return;
    for (const Ref<CollisionTrigger>& trigger : Triggers->GetAllInChildren<CollisionTrigger>(Inactive::Include)) {
        // The map holds one box for each kind, so a second would silently replace the first; the
        // error names the object instead.
        if (sensors.contains(trigger->SensorType)) {
            throw Error("{} has a second sensor of the kind {}", Object().Name(), EnumName(trigger->SensorType));
        }
        sensors[trigger->SensorType] = trigger->Get<BoxCollider>();
    }
}

// Starts the chase already rolling. `Init` has to come first, as it finds the vehicle whose
// `MaxSpeed` is read here.
void Autopilot::InitChase(Ref<RigidBody> vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = drivableVehicle ? drivableVehicle->MaxSpeed : cruiseVel;
    // The limit caps this first push, not `cruiseVel`. With a `MaxSpeed` of 100 and a limit of 72
    // km/h the car sets off at 20 m/s.
    if (rootBody) rootBody->SetVelocity(rootBody->Object().Forward() * (std::min(cruiseVel, SpeedLimit) / KmhPerMps));
}

// Joins the tour at the waypoint nearest to the car; on a tie the earlier one wins.
void Autopilot::InitWaypointTour(std::vector<Ref<SceneObject>> tour, Ref<RigidBody> vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = std::move(tour);
    if (waypoints.size() >= 2 && rootBody) {
        float nearest = Infinity;
        for (int i = 0; i < int(waypoints.size()); ++i) {
            const float distance = Distance(waypoints[i]->Position(), rootBody->Position());
            if (distance < nearest) nearest = distance, waypointIndex = i;
        }
        // Set directly, because `RequestDestination` drops a request that follows the last one too
        // soon. `Init` has already switched the agent on.
        if (NavMeshAgent) NavMeshAgent->SetDestination(waypoints[waypointIndex]->Position());
    }
    const float maxSpeed = drivableVehicle ? drivableVehicle->MaxSpeed : cruiseVel;
    // Each tour draws its own pace: with a `MaxSpeed` of 100 a draw of 50 gives 50 km/h, or 40 if
    // that is the limit.
    cruiseVel = std::min(maxSpeed * float(Random.Range(20, 70)) / 100, SpeedLimit);
}

// Binds the body and everything found through it. The vehicle must be known before the engine
// sound and `PlaceSensors`, which read its details, and `isWorking` goes up last.
void Autopilot::Init(Tactic newTactic, Ref<RigidBody> vehicleBody) {
    rootBody = vehicleBody;
    tactic = newTactic;
    drivableVehicle = rootBody ? rootBody->Get<DrivableVehicle>() : nullptr;
    wheels = rootBody ? rootBody->GetAllInChildren<SimpleWheelController>() : std::vector<Ref<SimpleWheelController>>{};
    // This list is appended to, not replaced, so `DeInit` has to run between two calls or the
    // earlier wheels stay in it.
    for (const Ref<SimpleWheelController>& wheel : wheels)
        if (wheel->IsSteeringWheel) steeringWheels.push_back(wheel);
    if (engineAudioSource && drivableVehicle) {
        const Ref<CarSpecific> details = drivableVehicle->VehicleSpecificPrefab.As<CarSpecific>();
        if (details && !details->EngineSounds.empty()) {
            engineAudioSource->Clip = details->EngineSounds.front();
            engineAudioSource->Play();
        }
    }
    // Releases the brakes, which may still hold from standing, from a drop or from sinking.
    for (const Ref<SimpleWheelController>& wheel : wheels) wheel->SetBrakeTorque(0);
    PlaceSensors();
    if (NavMeshAgent) {
        NavMeshAgent->Object().SetActive(true);
        NavMeshAgent->Object().SetLocalPosition(Zero);
    }
    isWorking = true;
}

// Undoes `Init` and clears what the drive has gathered. The wheels are released before their lists
// are emptied, since nothing here could reach them later.
void Autopilot::DeInit() {
    isWorking = false;
    if (NavMeshAgent) {
        NavMeshAgent->Object().SetActive(false);
        NavMeshAgent->Object().SetLocalPosition(Zero);
    }
    speed = stackTimer = exitBlockTime = 0;
    stackSteerSign = 0;
    isStacked = false;
    if (engineAudioSource) {
        engineAudioSource->Stop();
        engineAudioSource->Clip = {};
    }
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        if (!wheel) continue;
        wheel->SetBrakeTorque(0);
        wheel->SetMotorTorque(0);
        wheel->SetSteerAngle(0);
    }
    drivableVehicle = nullptr;
    wheels.clear();
    steeringWheels.clear();
    rootBody = nullptr;
    target = nullptr;
    waypoints.clear();
    // From here on `ReturnOfficerWithCar` does nothing. `ChangeDropedCopKillEvent` has to be
    // called earlier: it takes an empty `instanceDriver` to mean that nobody got out, and frees
    // the police car's place.
    instanceDriver = nullptr;
    DriverExit = DriverWasKilled = false;
    ClearSensorFlags();
}

// Stops the drive for good: with `isWorking` down, later steps return at once until the next
// `Init`. The brakes hold until `Init` or `DeInit` releases them.
void Autopilot::Drowning() {
    isWorking = false;
    if (rootBody) rootBody->SetVelocity(Zero);
    for (const Ref<SimpleWheelController>& wheel : wheels) wheel->SetBrakeTorque(BrakeTorque);
    if (NavMeshAgent) NavMeshAgent->Stop();
}

void Autopilot::OnPhysicsStep() {
    if (!isWorking || !rootBody) return;
    if (drivableVehicle && drivableVehicle->DeepInWater) return Drowning();
    slowUpdateProc.ProceedOnFixedUpdate();
    // Metres per second along the car's own forward axis, negative in reverse; the tactic,
    // `Throttle` and `Steering` rely on the sign, so it is measured before they run.
    speed = rootBody->Object().ToLocalDirection(rootBody->Velocity()).z;
    if (Length(rootBody->Velocity()) * KmhPerMps < StackVelocity && !isStacked) {
        // The same timer serves twice: it counts up to `StackTimeToAction` here, and once
        // `isStacked` is set `StuckRecovery` counts it down. A wait of 3 s thus gives about 3 s of
        // backing out and pulling forward.
        stackTimer += Time::StepLength;
        if (stackTimer > StackTimeToAction) isStacked = true;
    }
    if (tactic == Tactic::Chase) {
        ChaseStep();
    } else {
        WaypointTourStep();
    }
    if (drivableVehicle) drivableVehicle->ApplyStabilization(Time::StepLength * StabilizationForce);
    // Cleared after the tactic has read them; `OnSensorStay` must raise a flag again for the next
    // step to see it.
    ClearSensorFlags();
}

void Autopilot::ClearSensorFlags() {
    frontS = leftS = leftBlockS = rightS = rightBlockS = false;
}

void Autopilot::OnFrame() {
    if (!isWorking) return;
    SwitchWheels();
    // The agent sits on a child of its own; putting it back each frame keeps its path starting
    // from the car.
    if (NavMeshAgent) NavMeshAgent->Object().SetLocalPosition(Zero);
}

}  // namespace Game::Vehicle
