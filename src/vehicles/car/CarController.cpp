/*
 * Drives a car by the player's axes, from Init, which takes over the wheels and works out the gear
 * steps, to DeInit, which brakes the car and lets it go. OnFrame turns the steering wheels.
 * OnPhysicsStep measures the speed first, since the brake effects, gears, engine sound and forces
 * that follow all read it. If a door animation has to play, the base class's DeInit and the
 * caller's callback wait for a timer or for FinishPendingDeInit. IsInitialized gates the work of
 * each frame and step, and inited gates Drowning.
 */
#include "vehicles/car/CarController.h"

#include "camera/controls/Controls.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/details/VehicleSound.h"
#include "vehicles/status/VehicleStatus.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Vehicle {

void CarController::Describe(Fields<CarController>& fields) {
    fields.Extends<VehicleController>();
    fields.Add("ScratchParticles", &CarController::ScratchParticles);
    fields.Add("standartFrictionMaterial", &CarController::standartFrictionMaterial);
    fields.Add("SteerAxeName", &CarController::SteerAxeName);
    fields.Add("ThrottleAxeName", &CarController::ThrottleAxeName);
    fields.Add("SteerMaxAngle", &CarController::SteerMaxAngle, Between(0, 90));
    fields.Add("EngineTorque", &CarController::EngineTorque, AtLeast(0));
    fields.Add("PullForce", &CarController::PullForce, AtLeast(0));
    fields.Add("RotateForce", &CarController::RotateForce, AtLeast(0));
    fields.Add("StabilizationForce", &CarController::StabilizationForce, AtLeast(0));
    // ShiftGears and Init both divide by this, so it may not be zero.
    fields.Add("GearsCount", &CarController::GearsCount, AtLeast(1));
    fields.Add("BrakeTorque", &CarController::BrakeTorque, AtLeast(0));
    fields.Add("IdleEnginePitch", &CarController::IdleEnginePitch, Above(0));
    fields.Add("StartPitch", &CarController::StartPitch, Above(0));
    // At 1 the gear step becomes zero, and ShiftGears then leaves the gear alone.
    fields.Add("lastGearOverallPercentage", &CarController::lastGearOverallPercentage, Between(0, 1));
    fields.Add("normalizedImpactAngle", &CarController::normalizedImpactAngle, Between(0, 1));
    fields.Add("minScratchVelocity", &CarController::minScratchVelocity, AtLeast(0));
    fields.Watch("speed", &CarController::speed);
    fields.Watch("currGear", &CarController::currGear);
    fields.Watch("gearEffect", &CarController::gearEffect);
    fields.Watch("isBraking", &CarController::isBraking);
    fields.Watch("speedToNextGear", &CarController::speedToNextGear);
    fields.Watch("inited", &CarController::inited);
}

void CarController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    wheels = drivableVehicle.GetAllInChildren<SimpleWheelController>(Inactive::Include);
    steerWheels.clear();
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        // DeInit leaves the wheels braked through StopVehicle, so they are let off here.
        wheel->SetBrakeTorque(0);
        wheel->PlayerInThisVehicle = true;
        if (wheel->IsSteeringWheel) steerWheels.push_back(wheel);
    }
    carSpecific = VehicleSpecific.As<CarSpecific>();
    vehicleStatus = drivableVehicle.GetVehicleStatus();
    if (carSpecific) {
        vehicleSound = drivableVehicle.SoundsPrefab;
        if (vehicleSound && !carSpecific->EngineSounds.empty()) vehicleSound->EngineSounds = carSpecific->EngineSounds;
        if (vehicleSound && carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
        if (carSpecific->BrakeSound && BrakeAudioSource) {
            BrakeAudioSource->Clip = carSpecific->BrakeSound;
            BrakeAudioSource->Loop = true;
        }
        if (EngineAudioSource) EngineAudioSource->Pitch = StartPitch;
    }
    // A fresh start for a controller that the pool lends again.
    currGear = 0;
    gearEffect = 1;
    shiftGearTimer = 0;
    averageSpeed = 0;
    const float max = CalcMaxSpeed(false);
    // The gears below the last share the rest of the top speed in equal steps; a single gear comes in where a last
    // one would.
    speedToNextGear = (max - lastGearOverallPercentage * max) / std::max(GearsCount - 1, 1);
    // With a top speed of 100, a last gear share of 0.2 and 5 gears, the step is (100 - 20) / 4 =
    // 20 and the pause between shifts 100 / (20 × 5) = 1 s.
    shiftGearTimeOut = speedToNextGear > 0 ? max / (speedToNextGear * GearsCount) : 0;
    inited = true;
}

void CarController::Animate(Vehicle::DrivableVehicle& drivableVehicle) {
    VehicleController::Animate(drivableVehicle);
    // Looked up here as well, so that the door does not depend on Init having run.
    carSpecific = VehicleSpecific.As<CarSpecific>();
    if (carSpecific && carSpecific->CarAnimator && drivableVehicle.AnimateGetInOut) {
        carSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, true);
        carSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
    }
}

void CarController::DeInit(Callback<> callbackAfterDeInit) {
    // Must come before the wheels are cleared below, because it brakes them through that list. The
    // car keeps its velocity and rolls to a stop.
    StopVehicle(false);
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        // A car left to itself must not drive on with the last torque that it was given.
        wheel->SetMotorTorque(0);
        wheel->PlayerInThisVehicle = false;
        // Wheels grown for a landing would stay grown, with nobody left to shrink them.
        wheel->ResetWheelCollider();
    }
    if (EngineAudioSource) EngineAudioSource->Stop();
    wheels.clear();
    // From here on OnFrame and OnPhysicsStep do nothing, even while the release still waits for
    // the door.
    IsInitialized = false;
    steerWheels.clear();
    engineEnabled = true;

    const bool closesDoor =
        carSpecific && carSpecific->CarAnimator && DrivableVehicle && DrivableVehicle->AnimateGetInOut;
    if (closesDoor) {
        carSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, false);
        carSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
        // The callback is kept until the door animation is over, so the caller hears of the
        // release only then.
        deInitAction = std::move(callbackAfterDeInit);
        releasePending = true;
        CallAfter(carSpecific->GetOutAnimationTime, &CarController::DeferredDeInit);
    } else {
        VehicleController::DeInit(std::move(callbackAfterDeInit));
    }
    inited = false;
}

void CarController::DeferredDeInit() {
    // Both the timer and FinishPendingDeInit lead here; clearing the flag first lets only one of
    // them release the car and run the callback.
    if (!std::exchange(releasePending, false)) return;
    CancelCall(&CarController::DeferredDeInit);
    // The stored callback is emptied before the call, so it cannot be run again by a later
    // release.
    VehicleController::DeInit(std::exchange(deInitAction, nullptr));
}

// Ends the wait for the door at once; with no release waiting it does nothing.
void CarController::FinishPendingDeInit() {
    DeferredDeInit();
}

void CarController::StopVehicle(bool inMoment) {
    if (inMoment && MainRigidbody) MainRigidbody->SetVelocity(Zero);
    // The brake stays on until something sets it again, which OnPhysicsStep does while the car is
    // driven below its top speed.
    for (const Ref<SimpleWheelController>& wheel : wheels) wheel->SetBrakeTorque(BrakeTorque);
    if (vehicleStatus && vehicleStatus->MainCollider && standartFrictionMaterial)
        vehicleStatus->MainCollider->SetMaterial(standartFrictionMaterial);
}

// One wheel on the ground is enough to get out, whereas OnGround wants them all. With no wheels
// this is false.
bool CarController::EnabledToExit() {
    return std::ranges::any_of(wheels, [](const Ref<SimpleWheelController>& wheel) { return wheel->IsGrounded(); });
}

void CarController::Drowning() {
    if (!inited) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    // With the engine dead the wheels are neither driven nor free: the last torque that it gave would roll the car on
    // along the bottom.
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(BrakeTorque);
    }
}

// Only motion along the heading counts: a sideways slide adds nothing, and rolling back gives a
// negative speed, on which the gears and the brake test rely.
float CarController::CalcSpeedKmh() {
    return MainRigidbody
               ? Dot(MainRigidbody->Velocity(), MainRigidbody->Object().Forward()) * Vehicle::DrivableVehicle::KmhPerMps
               : 0;
}

// With an empty wheel list this is true, unlike EnabledToExit.
bool CarController::OnGround() {
    return std::ranges::all_of(wheels, [](const Ref<SimpleWheelController>& wheel) { return wheel->IsGrounded(); });
}

// Reaches only the wheels still listed, so after DeInit it changes nothing.
void CarController::ResetWheelsPlayerFlag() {
    for (const Ref<SimpleWheelController>& wheel : wheels) wheel->PlayerInThisVehicle = false;
}

void CarController::OnFrame() {
    if (!IsInitialized) return;
    // Here the axis becomes degrees for the wheels; OnPhysicsStep uses the bare axis for its yaw.
    const float steer = drowning ? 0 : Controls::GetAxis(SteerAxeName) * SteerMaxAngle;
    for (const Ref<SimpleWheelController>& wheel : steerWheels) wheel->SetSteerAngle(steer);
}

void CarController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized) return;
    speed = CalcSpeedKmh();
    // Deep under water the pedals and the wheel do nothing: the car is the water's.
    float throttle = drowning ? 0 : Controls::GetAxis(ThrottleAxeName);
    const float steer = drowning ? 0 : Controls::GetAxis(SteerAxeName);
    // Cutting off the fraction makes anything under 1 km/h count as standing: full reverse at 0.8
    // km/h pulls away, while at 30 km/h it brakes.
    isBraking = throttle * std::trunc(speed) < 0;

    BrakeEffect();
    // Done after isBraking is worked out, so that the brake lights still answer the pedal with the
    // engine off.
    if (!engineEnabled) throttle = 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    if (!MainRigidbody || !DrivableVehicle) return;

    const float step = Time::StepLength;
    if (drowning) {
        // The wheels keep the brake that the water put on, rather than being let off by a throttle of nothing.
        DrivableVehicle->ApplyStabilization(step * StabilizationForce);
        return;
    }
    const bool against = (throttle < 0 && speed > 0) || (throttle > 0 && speed < 0);
    // Throttle against the motion is let through above the limit, or a car rolling back at 70 with
    // a reverse limit of 60 could not be slowed.
    if (std::abs(speed) < CalcMaxSpeed(speed < 0) || against) {
        // The body is pulled only with every wheel down, so the throttle cannot push the car
        // through the air.
        if (OnGround()) {
            const float pull = throttle * PullForce * step * gearEffect * DrivableVehicle->Acceleration;
            MainRigidbody->AddLocalForce(Platform::Forward * (pull * AccelerationStat()));
        }
        // Shared out evenly, so the number of wheels does not change the total: a step of 0.02 s
        // at full throttle with a torque of 10000 gives each of four wheels 50.
        const float perWheel = wheels.empty() ? 0 : step * throttle * EngineTorque / static_cast<float>(wheels.size());
        for (const Ref<SimpleWheelController>& wheel : wheels) {
            wheel->SetMotorTorque(isBraking ? 0 : perWheel);
            // Braking uses PullForce, not the BrakeTorque of a parked car; otherwise the zero lets
            // off a brake left by StopVehicle.
            wheel->SetBrakeTorque(isBraking ? PullForce : 0);
        }
    } else {
        // At top speed the engine lets go, rather than holding the last torque that it gave.
        for (const Ref<SimpleWheelController>& wheel : wheels) wheel->SetMotorTorque(0);
    }
    // The sign flips in reverse, so that the same steering swings the car the other way round, as
    // it does when backing.
    MainRigidbody->AddLocalTorque(Platform::Up * ((speed >= 0 ? 1.f : -1.f) * steer * RotateForce * step));
    DrivableVehicle->ApplyStabilization(step * StabilizationForce);
}

}  // namespace Game::Vehicle
