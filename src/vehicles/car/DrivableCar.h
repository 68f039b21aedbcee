#pragma once

#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class SimpleWheelController;

/// A car: wheels that carry it while they matter and are only shown otherwise, doors that open, a roll stabiliser and
/// a ground test.
class DrivableCar : public DrivableVehicle {
public:
    static constexpr float GroundRayLength = 2;       ///< m down, to measure the clearance the first time
    static constexpr float GroundRayLift = 0.5f;      ///< m above the root from which the ground test looks
    static constexpr float ClearanceMargin = 0.1f;    ///< m added to what the ray found
    static constexpr float DoorDetailsOtherTime = 1;  ///< s of doors on details that are not a car's
    static constexpr float StopBrakeTorque = 10;      ///< N·m on each wheel
    static constexpr size_t DoorPointCount = 5;  ///< both front doors, both rear ones, and where a driver is pulled out

    /// What the ground test sees; the terrain alone, unless content says otherwise.
    static inline LayerMask terrainLayerMask = LayerMask::All();

    bool HasEnterAnim = true;
    bool HasExitAnim = true;
    /// m, the highest kerb that it steps up onto while its wheels are only shown, as the wheels would roll up it. A car
    /// of the traffic keeps to its lane and needs none; one that chases the hero across squares does.
    float KerbStepHeight = 0;

    // While it lives.
    Ref<VehicleSpecific> vehicleSpecific;  ///< the door details, while a door moves
    bool whileDoorOpenLock = false;        ///< nobody may get in
    std::vector<Ref<SimpleWheelController>> wheels;
    float clearanceHeight = -1;  ///< m; not measured yet below 0

    static void Describe(Fields<DrivableCar>& fields);
    /// A car that content leaves without its controller, its health or its door points cannot be driven.
    void AfterLoad() const;

    /// Starts on wheels that are only shown.
    void Init() override;
    void DeInit() override;
    VehicleType GetVehicleType() const override { return VehicleType::Car; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    /// A torque about its forward axis from how much each wheel is pressed in, while it stands on the ground.
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;
    /// Not while a door moves, nor deep in water.
    bool IsAbleToEnter() override;
    void Drive(Player& driver) override;
    void StopVehicle() override;
    void OnCollisionSpecific(const Contact& contact) override;
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    void SwitchWheelState(bool useWheelCollider) override;

protected:
    void OnCreated() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

private:
    /// The box that stands in for wheels that are only shown would stop dead at a kerb: it steps up onto its top.
    void StepUpKerb(const Contact& contact);
    Routine DoorRoutine(float delay);
    void ReturnDoorDetails();
};

}  // namespace Game::Vehicle
