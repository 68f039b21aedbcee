#pragma once

#include "vehicles/controller/VehicleController.h"

namespace Platform {
struct PhysicsMaterial;
}

namespace Game::Vehicle {

class CarSpecific;
class SimpleWheelController;
class VehicleSound;
class VehicleStatus;

/// Drives a car for the hero: pull, wheel torque, steering, brakes, gears, the engine's pitch, brake lights and
/// sparks. Its numbers are tuned in the controller's template.
class CarController : public VehicleController {
public:
    static constexpr float EnginePitchOnInit = 0.7f;
    static constexpr float MinShiftThrottle = 0.2f;
    static constexpr float MinShiftSpeed = 0.1f;  ///< km/h
    static constexpr float SparksLifetime = 1;    ///< s

    Ref<SceneObject> ScratchParticles;
    Asset<PhysicsMaterial> standartFrictionMaterial;  ///< on the body's collider once it stops
    std::string SteerAxeName = "Horizontal";
    std::string ThrottleAxeName = "Vertical";
    float SteerMaxAngle = 30;            ///< degrees at full input
    float EngineTorque = 30000;          ///< N·m shared by all wheels
    float PullForce = 800000;            ///< N per unit of step time; also the brake torque while braking
    float RotateForce = 1000;            ///< N·m of yaw per unit of step time
    float StabilizationForce = 3000000;  ///< per unit of step time
    int GearsCount = 6;
    float BrakeTorque = 100;  ///< N·m on each wheel to stop, and under water
    float IdleEnginePitch = 0.3f;
    float StartPitch = 0.7f;
    float lastGearOverallPercentage = 0.3f;  ///< of the top speed, at the top, that the last gear has to itself
    float normalizedImpactAngle = 0.7f;      ///< how nearly along the surface a crash must slide to spark
    float minScratchVelocity = 3;            ///< m/s

    // While bound.
    float speed = 0;  ///< km/h along its forward axis
    Ref<CarSpecific> carSpecific;
    Ref<VehicleStatus> vehicleStatus;
    std::vector<Ref<SimpleWheelController>> wheels;
    std::vector<Ref<SimpleWheelController>> steerWheels;
    Callback<> deInitAction;  ///< held while the door closes
    Ref<VehicleSound> vehicleSound;
    int currGear = 0;
    float speedToNextGear = 0;  ///< km/h between gears
    float gearEffect = 1;       ///< the share of the pull just after a shift, 0.5 to 1
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0.9f;  ///< s
    float averageSpeed = 0;         ///< km/h, smoothed for the pitch
    bool reducePitch = false;
    bool isBraking = false;  ///< the throttle is against the way it goes
    bool inited = false;

    static void Describe(Fields<CarController>& fields);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Car; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void Animate(Vehicle::DrivableVehicle& drivableVehicle) override;
    void DeInit(Callback<> callbackAfterDeInit) override;
    using VehicleController::DeInit;
    void StopVehicle(bool inMoment) override;
    void Particles(const Contact& contact) override;
    /// On at least one wheel.
    bool EnabledToExit() override;
    void Drowning() override;

    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();

    /// km/h, half in reverse, times the hero's driving stat.
    float CalcMaxSpeed(bool isReverse);
    float CalcSpeedKmh();
    /// On all wheels.
    bool OnGround();
    void ProceedEngineSound(int id);
    void ResetWheelsPlayerFlag();
    /// The release that waited for the door; at once when one is waiting.
    void DeferredDeInit();
    void FinishPendingDeInit() override;

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    /// The hero's acceleration stat; 1 without a hero.
    float AccelerationStat() const;
    void PlayGearShift();

    bool releasePending = false;
};

}  // namespace Game::Vehicle
