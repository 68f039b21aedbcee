#pragma once

#include "camera/modes/Modes.h"
#include "foundation/Game.h"
#include "vehicles/VehicleType.h"

namespace Platform {
class AudioSource;
class RigidBody;
}  // namespace Platform

namespace Game::Character {
class Player;
}

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

/// The hero's hands on a vehicle: taken from a pool and attached under it only while he drives. It binds the vehicle
/// to the camera, the control panel and the hero, keeps his stats ticking, stops the engine under water, and lets
/// everything go again, telling when it is done. Each kind derives from it.
class VehicleController : public Component {
public:
    Modes::Type CameraModeType = Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";  ///< the camera's configuration while driving
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;
    Ref<AudioSource> EngineAudioSource;
    Ref<AudioSource> BrakeAudioSource;

    // While bound.
    Ref<Player> player;
    bool IsInitialized = false;
    Ref<RigidBody> MainRigidbody;
    Ref<Vehicle::DrivableVehicle> DrivableVehicle;
    Vec3 primordialCenterOfMass;                    ///< the body's, as it was when bound
    Ref<Vehicle::VehicleSpecific> VehicleSpecific;  ///< a pooled copy of the vehicle's details, under this
    bool engineEnabled = true;
    bool drowning = false;  ///< deep in water, as of the last physics step

    static void Describe(Fields<VehicleController>& fields);

    virtual Vehicle::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Vehicle::DrivableVehicle& drivableVehicle);
    /// Right after the hero has taken the wheel.
    virtual void Animate(Vehicle::DrivableVehicle& /*drivableVehicle*/) {}
    void DeInit() { DeInit(nullptr); }
    /// Lets the vehicle go; the callback runs once it has, which a kind may put off.
    virtual void DeInit(Callback<> callbackAfterDeInit);
    /// A release that was put off happens now.
    virtual void FinishPendingDeInit() {}
    virtual void StopVehicle(bool /*inMoment*/) {}
    /// Sparks of a crash.
    virtual void Particles(const Contact& /*contact*/) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine() { engineEnabled = false; }
    /// False makes the hero's way out a crash.
    virtual bool EnabledToExit() { return true; }
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(Vehicle::DrivableVehicle& drivableVehicle);

protected:
    void OnPhysicsStep() override;

private:
    void ShowDrowning(bool drowning);
    void AdvancePlayerStats();
};

}  // namespace Game::Vehicle
