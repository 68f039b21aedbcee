// How a car that drives itself chooses its heading and speed, and frees itself when it is stuck.

#include "vehicles/autopilot/Autopilot.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Vehicle {
namespace {

/// The hero's car while he has its wheel, and else the hero: also while he walks round to its door or climbs out.
Ref<RigidBody> ChasedBody() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::IfAny();
    if (interactions && interactions->IsDrivingAVehicle()) {
        return interactions->LastDrivableVehicle->MainRigidbody();
    }
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = players ? players->Player() : nullptr;
    return player ? player->Get<RigidBody>() : nullptr;
}

}  // namespace

void Autopilot::ChaseStep() {
    target = ChasedBody();
    if (!target) return;
    const SceneObject& car = rootBody->Object();
    const float distance = Length(Flat(target->Position() - car.Position()));
    float steer = 0;
    float throttle = 0;
    if (distance < MaxDistanceToDrop && Length(target->Velocity()) < MaxTargetVelocityToDrop / KmhPerMps) {
        // He has stopped close by: line up with him, stop, and let the officer out.
        steer = car.ToLocalDirection(target->Object().Forward()).x;
        throttle = ApplySensors(0, steer);
        if (speed < DropSpeed && exitBlockTime <= 0) {
            exitBlockTime = ExitBlockedCheckFreq;
            if (CanDrop()) {
                DropPassangers();
                // Nothing more of this step: a car that has let its officer out neither steers nor pulls.
                return;
            }
        }
    } else {
        const Vec3 aim = target->Position() + target->Object().Forward() * TargetForwardShift;
        Vec3 direction;
        if (distance > NavigatorToUseDistance && NavMeshAgent) {
            RequestDestination(aim);
            direction = NavMeshAgent->DesiredVelocity();
        } else {
            direction = aim - car.Position();
        }
        if (Length(direction) <= MinDirectionLength) direction = Zero;
        steer = Normalized(car.ToLocalDirection(direction)).x;
        float wanted = cruiseVel;
        if (Dot(direction, car.Forward()) < 0) {
            steer = Sign(steer);
            wanted = cruiseVel * TurnBackSpeedShare;
        }
        if (Length(Flat(aim - car.Position())) < CheckChaseDistance) wanted = 0;
        throttle = ApplySensors(wanted, steer);
        StuckRecovery(throttle, steer);
    }
    Throttle(throttle);
    Steering(steer);
    if (exitBlockTime > 0) exitBlockTime -= Time::StepLength;
}

void Autopilot::WaypointTourStep() {
    if (waypoints.empty()) return;
    const SceneObject& car = rootBody->Object();
    if (Distance(car.Position(), waypoints[waypointIndex]->Position()) < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % int(waypoints.size());
        RequestDestination(waypoints[waypointIndex]->Position());
    }
    const Vec3 desired = NavMeshAgent ? NavMeshAgent->DesiredVelocity() : Zero;
    float steer = Normalized(car.ToLocalDirection(desired)).x;
    if (Dot(desired, car.Forward()) < 0) steer = Sign(steer);
    float throttle = ApplySensors(cruiseVel, steer);
    StuckRecovery(throttle, steer);
    Throttle(throttle);
    Steering(steer);
}

void Autopilot::RequestDestination(Vec3 point) {
    if (!NavMeshAgent || Time::Now() - lastTimeSetDestination < DestinationPeriod) return;
    lastTimeSetDestination = Time::Now();
    NavMeshAgent->SetDestination(point);
}

float Autopilot::ApplySensors(float wantedKmh, float& steer) const {
    if (isStacked) return 0;
    if (frontS) wantedKmh = speed * KmhPerMps * FrontSlowDown;
    if (rightBlockS) steer = Clamp(steer, -1, 0);
    if (leftBlockS) steer = Clamp(steer, 0, 1);
    if (leftS && !rightBlockS) {
        steer += SideSteer;
    } else if (rightS && !leftBlockS) {
        steer -= SideSteer;
    }
    steer = Clamp(steer, -1, 1);
    return Clamp((wantedKmh - speed * KmhPerMps) / SpeedAccuracy, -1, 1);
}

void Autopilot::StuckRecovery(float& throttle, float& steer) {
    if (!isStacked) return;
    if (stackTimer > 0) {
        stackTimer -= Time::StepLength;
    } else {
        isStacked = false;
        stackSteerSign = 0;
    }
    throttle = -1;
    steer = Sign(steer);
    if (stackSteerSign == 0) stackSteerSign = -int(steer);
    steer = float(stackSteerSign);
    // Back out with the lock against the wanted turn, then drive forward for the last of it with the other lock.
    const float left = stackTimer;
    const float whole = std::trunc(left / 2);
    if (left - whole <= OneWayTime) {
        throttle = 1;
        steer = -float(stackSteerSign);
    }
}

void Autopilot::Throttle(float throttle) {
    // Ahead, the wanted speed holds the pull back; backing out, it is full throttle all the way. Real wheels roll
    // against it and keep it slow, but the box that slides in their place gives way to five times the pull and would
    // fling the car back at many times their speed: it eases off as it nears what real wheels would reach.
    if (Simulated() && throttle < 0 && speed < 0) {
        throttle *= Clamp((SimulatedReverseSpeed + speed * KmhPerMps) / SpeedAccuracy, 0, 1);
    }
    float force = throttle * PullForce * Time::StepLength;
    if (Sign(throttle) * Sign(speed) < 0) force *= OnBrakeForceMultiplier;
    if (Simulated()) force *= SimulatedPullFactor;
    if (rootBody && drivableVehicle && drivableVehicle->OnGround) rootBody->AddLocalForce(Forward * force);
    const float kmh = rootBody ? Dot(rootBody->Velocity(), Object().Forward()) * KmhPerMps : 0;
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        // A wheel that only turns is spun by the speed itself, so that it is seen to roll.
        wheel->SetMotorTorque(
            wheel->IsSimulateWheel() ? kmh : throttle * EngineTorque * Time::StepLength / float(wheels.size()));
    }
}

void Autopilot::Steering(float steer) {
    const float direction = Sign(speed);
    SceneObject& car = rootBody->Object();
    if (Simulated()) {
        if (std::abs(speed) > 1 && drivableVehicle && drivableVehicle->OnGround) {
            const Vec3 forward = car.Forward();
            const Vec3 turned = forward + (car.Right() * (direction * steer) - forward) * Clamp(Time::StepLength, 0, 1);
            car.SetRotation(LookRotation(turned, car.Up()));
        }
    } else {
        rootBody->AddLocalTorque(Up * (direction * steer * RotateForce * Time::StepLength));
    }
    const float topSpeed = drivableVehicle ? drivableVehicle->MaxSpeed * TopSpeedSteerFactor / KmhPerMps : 0;
    const float lock = topSpeed > 0 ? std::max(0.f, 1 - std::abs(speed) / topSpeed) : 0;
    for (const Ref<SimpleWheelController>& wheel : steeringWheels) wheel->SetSteerAngle(steer * SteerMaxAngle * lock);
}

bool Autopilot::Simulated() const {
    return !wheels.empty() && wheels.front()->IsSimulateWheel();
}

}  // namespace Game::Vehicle
