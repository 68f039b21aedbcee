/*
 * Drives a traffic car along its lane in two loops. The physics step picks the target, direction
 * and throttle and pushes the body; the frame turns these into wheel torque, steering, engine
 * pitch and horn. They share members such as dir, dirVector, speed and accelerationImitation,
 * which ControlStep leaves for the frame. Both loops split on FirstWheelSimulated: with simulated
 * wheels the code rotates the body and damps its side slip directly, otherwise it works through
 * torque and stabilization.
 */
#include "city/traffic/TrafficDriver.h"
#include "city/audio/PointSoundManager.h"
#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/wheels/SimpleWheelController.h"
#include "weapons/GameCamera.h"

namespace Game::Traffic {

using Vehicle::SimpleWheelController;

namespace {

constexpr float NoLength = 1e-5f;  ///< m; a shorter vector has no direction

}  // namespace

void TrafficDriver::OnFrame() {
    // In the air nothing below runs, so the blocked timeout stands still too.
    if (!IsControlled || !RootBody || !drivableVehicle || !drivableVehicle->OnGround) return;
    const float frameTime = Time::Delta();
    ChooseWheelMode();
    Honk(frameTime);
    if (EngineAudioSource) {
        const float pitch = Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
        // Closes a share of the gap equal to the frame time, about 2% in a frame of 0.02 s, so the
        // pitch glides instead of jumping.
        EngineAudioSource->Pitch += Clamp01(frameTime) * (pitch - EngineAudioSource->Pitch);
    }

    // A timeout that lands on 0 exactly frees the road too, or the car would wait there for good.
    if (stayTimeout <= 0) {
        stayTimeout = 0;
        roadBlocked = false;
        blockingVehicle = nullptr;
    } else {
        stayTimeout -= frameTime;
    }

    const float forwardKmh = Dot(RootBody->Velocity(), Object().Forward()) * Vehicle::DrivableVehicle::KmhPerMps;
    // The torque is split evenly: with an engineTorque of 400, full throttle and acceleration,
    // four wheels and a frame of 0.02 s, each gets 2. The max avoids a division by zero for a car
    // without wheels.
    const float shareOfTorque = accelerationImitation * frameTime * throttle * static_cast<float>(engineTorque) /
                                static_cast<float>(std::max<size_t>(wheels.size(), 1));
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        // A shown wheel only turns with the speed that the body has.
        wheel->SetMotorTorque(wheel->IsSimulateWheel() ? forwardKmh : shareOfTorque);
    }

    const Vec3 local = RootBody->Object().ToLocalDirection(dir);
    const float length = Length(local);
    // The sideways part of the direction as the body sees it, from -1 to 1: a level target 30° off
    // to the side gives 0.5, one straight ahead 0.
    steer = length > 0 ? local.x / length : 0;
    Turn(frameTime);
}

void TrafficDriver::ChooseWheelMode() {
    const Ref<Camera> camera = Weapons::GameCamera();
    // Without a camera the distance is infinite, so only motorcycles get physical wheels.
    const float fromCamera = camera ? Distance(RootBody->Position(), camera->Position()) : Infinity;
    const bool physical =
        isMotorcycle || fromCamera < NearCameraDistance || (fromCamera < SeenWheelsDistance && IsSeen());
    // Physical and simulated are opposites, so equal values mean that the wheels are in the wrong
    // mode; otherwise no switch is made.
    if (!wheels.empty() && physical == FirstWheelSimulated()) drivableVehicle->SwitchWheelState(physical);
}

void TrafficDriver::Honk(float frameTime) {
    if (!roadBlocked) {
        // Refilled in each free frame, so a car that has just been blocked waits KlaxonTimeoutMin
        // before its first honk. Later waits are drawn at random.
        klaxonTimeout = KlaxonTimeoutMin;
        return;
    }
    klaxonTimeout -= frameTime;
    if (klaxonTimeout >= 0) return;
    if (const Ref<PointSoundManager> sounds = PointSoundManager::IfAny())
        sounds->PlaySoundAtPoint(Position(), TypeOfSound::Klaxon);
    klaxonTimeout = TrafficManager::Instance()->VehicleChance().Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::Turn(float frameTime) {
    SceneObject& body = RootBody->Object();
    if (FirstWheelSimulated()) {
        // The lane's end is far, so the body swings round fast while the turn is sharp and slowly near straight.
        const Vec3 forward = body.Forward();
        // dirVector is in metres, not a unit vector, so distance speeds the turn: a target 100 m
        // away at a right angle, with a share of 0.01, turns the body by about 45° in one frame.
        const Vec3 turned = forward + (dirVector - forward) * Clamp01(frameTime * SimulatedTurnRate * std::abs(steer));
        if (LengthSquared(turned) > NoLength) body.SetRotation(LookRotation(Normalized(turned), body.Up()));
    } else {
        // In reverse the torque changes sign, as the same steering swings the nose the other way.
        const float way = speed >= 0 ? 1.f : -1.f;
        RootBody->AddLocalTorque(Up * (way * steer * static_cast<float>(rotateForce) * frameTime));
    }

    // No lock is left at a fifth above the top speed.
    const float topSpeed = drivableVehicle->MaxSpeed / Vehicle::DrivableVehicle::KmhPerMps;
    // Steering weakens with speed: for a MaxSpeed of 120 km/h the lock reaches zero at 40 m/s, so
    // at 20 m/s half of steerMaxAngle is left. A car without a top speed does not steer its
    // wheels.
    const float lock = topSpeed > 0 ? 1 - std::abs(speed) / (TopSpeedSteerShare * topSpeed) : 0;
    const float angle = steer * static_cast<float>(steerMaxAngle) * lock;
    drivableVehicle->SteerStabilization(angle);
    for (const Ref<SimpleWheelController>& wheel : steeringWheels) wheel->SetSteerAngle(angle);
}

void TrafficDriver::OnPhysicsStep() {
    if (!IsControlled || !RootBody) return;
    const float stepTime = Time::StepLength;
    // Goes before the slow update, because SlowUpdate sizes the sensor box from the speed that is
    // set here.
    ControlStep(stepTime);
    slowUpdateProc.ProceedOnFixedUpdate();
    // The slow update may have handed the car back.
    if (!IsControlled || !RootBody || !drivableVehicle) return;
    if (FirstWheelSimulated()) {
        ReduceSideSlip(stepTime);
    } else {
        drivableVehicle->ApplyStabilization(stepTime * StabilizationForce);
    }
}

void TrafficDriver::ControlStep(float stepTime) {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    const Vec3 position = RootBody->Position();
    if (Distance(target, position) < NextLaneDistance) {
        // Taken before GetNextRoute moves the points on, since CountTurn needs both the old link
        // and the new one.
        const Vec3 link = fromPoint && toPoint ? toPoint->Point - fromPoint->Point : Vec3(0);
        TrafficManager::GetNextRoute(fromPoint, toPoint, line, traffic->VehicleChance());
        if (fromPoint && toPoint) traffic->CountTurn(link, toPoint->Point - fromPoint->Point);
        traffic->CalcTargetPoint(fromPoint, toPoint, line, startLine, target);
    }

    const Vec3 lane = target - startLine;
    const Vec3 laneDir = TrafficManager::Unit(lane);
    dirVector = target - position;
    dir = TrafficManager::Unit(dirVector);
    const Vec3 forward = RootBody->Object().Forward();
    // The cosine between the nose and the way to the target: 1 when facing it, 0 when across. It
    // is taken before dir is bent back to the lane.
    float heading = Dot(forward, dir);

    // Across the lane only: the lane runs above its points, and the body's origin is on the ground.
    const Vec3 levelLane = Flat(lane);
    const float laneLength = Length(levelLane);
    // The cross product divided by the lane's length is the distance from the lane's line: with a
    // target 40 m along and 3 m aside on a lane of 50 m, 150 / 50 gives 3 m. A lane without length
    // counts as no drift.
    const float drift = laneLength > NoLength ? Length(Cross(Flat(dirVector), levelLane)) / laneLength : 0;
    if (drift > traffic->RoadLineSize * LineFollowAccuracy) {
        // Strengthens the part of the way that leads across, back toward the lane.
        const Vec3 side = TrafficManager::LeftOf(laneDir);
        // Scales the part across the lane by 1 + ReturnToLineSpeed, whichever side the car is on,
        // as the sign of the dot product carries the side.
        dir = TrafficManager::Unit(dir + side * (ReturnToLineSpeed * Dot(side, dir)));
        heading /= 2;
    }

    speed = RootBody->Object().ToLocalDirection(RootBody->Velocity()).z;
    const float cruise = CalcCurrentCruiseVel();
    // Slows for turns: at a cruise of 10 m/s a heading of 0.6 asks for 6 m/s, or 3 when halved off
    // the lane. MinSpeedValue keeps the car moving when its target lies straight across.
    const float desired = std::max(std::abs(heading), MinSpeedValue) * cruise;
    // Full forward, full back or nothing; the band of SpeedAccuracy keeps it from flickering
    // around the desired speed.
    throttle = std::abs(desired - speed) > SpeedAccuracy ? Sign(desired - speed) : 0;
    const bool braking = Sign(speed) * Sign(throttle) < 0;

    // After a stop it pulls away gently again.
    accelerationImitation = cruise != 0 ? accelerationImitation + (1 - accelerationImitation) *
                                                                      Clamp01(stepTime * AccelerationImitationRate)
                                        : 0;
    // Braking builds up from zero toward OnBrakeForceMultiplier and starts over each time, so it
    // does not bite at once.
    onBrakeForceMultiplier = braking ? onBrakeForceMultiplier + (OnBrakeForceMultiplier - onBrakeForceMultiplier) *
                                                                    Clamp01(stepTime * OnBrakeForceRate)
                                     : 0;

    if (!drivableVehicle || !drivableVehicle->OnGround) return;
    // Shown wheels give no grip, so the pull alone has to move the body.
    const float factor = (braking ? onBrakeForceMultiplier : accelerationImitation) *
                         (FirstWheelSimulated() ? SimulatedPullFactor : 1.f);
    RootBody->AddForce(forward * (throttle * static_cast<float>(pullForce) * stepTime * factor));
}

void TrafficDriver::ReduceSideSlip(float stepTime) {
    if (!drivableVehicle->OnGround) return;
    const Vec3 velocity = RootBody->Velocity();
    const Vec3 right = RootBody->Object().Right();
    // The velocity without its sideways part. Each step closes a share of the gap: at 10 m/s ahead
    // and 2 aside, a share of 0.1 leaves 1.8 aside and the 10 untouched.
    const Vec3 along = velocity - right * Dot(velocity, right);
    RootBody->SetVelocity(velocity + (along - velocity) * Clamp01(stepTime * SideSlipDamping));
}

}  // namespace Game::Traffic
