#pragma once

#include "foundation/Game.h"
#include "foundation/pool/IInitable.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "vehicles/VehicleDoor.h"
#include "vehicles/VehicleType.h"
#include "vehicles/VehiclesColorList.h"

namespace Platform {
class BoxCollider;
class MeshRenderer;
class NavigationObstacle;
class RigidBody;
}  // namespace Platform

namespace Game::Character {
class HitEntity;
class Player;
class WaterSensor;
}  // namespace Game::Character

namespace Game::Enemy {
class DriverStatus;
}

namespace Game::Traffic {
class TrafficDriver;
}

namespace Game::Vehicle {

class DummyDriver;
class VehicleController;
class VehicleSound;
class VehicleSource;
class VehicleSpecific;
class VehicleStatus;

/// The named points of a vehicle, children of its root.
struct VehiclePointsContainer {
    Ref<SceneObject> CenterOfMass;
    Ref<SceneObject> DriverPosition;         ///< the hero's hips in the seat
    Ref<SceneObject> TrafficDriverPosition;  ///< a driver of the city's
    /// On the ground beside the doors: 0 the left, 1 the right, 2 and 4 the rear ones, 3 where a driver who is pulled
    /// out is stood.
    std::vector<Ref<SceneObject>> EnterFromPositions;
    Ref<SceneObject> JumpOutPosition;

    static void Describe(Fields<VehiclePointsContainer>& fields);
};

/// The root of every vehicle, and the handle by which the rest of the game passes one around. It takes the hero's
/// controller on when he drives and lets it go when he leaves, links the health and the seated driver, opens doors,
/// finds where to get out, turns crashes into damage and sounds, sinks in deep water, and goes home to its pool when
/// it is left where nobody plays. Each kind derives from it and answers for what is its own.
class DrivableVehicle : public Component, public IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;     ///< m/s; only below it may one get in
    static constexpr float BrakeTorqueOnStart = 10;  ///< N·m that hold a vehicle nobody drives
    static constexpr float StrongHitSpeed = 30;      ///< m/s of impact for the heavy crash sound
    static constexpr float HardHitSpeed = 7;         ///< m/s for a crash into a person or another vehicle
    static constexpr float LightHitSpeed = 2;        ///< m/s for a knock against a small object
    static constexpr float WaterCheckPeriod = 0.5f;  ///< s
    static constexpr float DespawnCheckPeriod = 10;  ///< s
    static constexpr float KmhPerMps = 3.6f;

    // Resolved by name when the first vehicle is made.
    static inline int terrainLayerNumber = 0;
    static inline int chatacterLayerNumber = 0;
    static inline int staticObjectLayerNumber = 0;
    static inline int smallDynamicLayerNumber = 0;
    static inline int complexStaticObjectLayerNumber = 0;
    static inline int bigDynamicLayerNumber = 0;
    static inline int defaultLayerNumber = 0;

    /// The plain collider that it rests on while the hero does not drive it; swapped with `Wheels`. Traffic cars
    /// leave it unset.
    Ref<SceneObject> VehicleSubstrateColider;
    Ref<SceneObject> Wheels;  ///< on while the hero drives
    Ref<VehicleController> VehicleControllerPrefab;
    Ref<VehicleSpecific> VehicleSpecificPrefab;  ///< read as data: seats, sizes, model name
    Ref<VehicleSound> SoundsPrefab;
    Ref<SceneObject> SimpleModel;                ///< hidden while a controller or the door details are attached
    std::vector<Ref<MeshRenderer>> m_Renderers;  ///< painted with the vehicle's colour
    Asset<VehiclesColorList> m_Colors;
    bool Tuning = false;  ///< paints `m_Renderers`
    bool OnGround = false;
    float Acceleration = 1;             ///< a factor of the controller's pull
    float MaxSpeed = 100;               ///< km/h forward, half of it in reverse, before the hero's driving stat
    float DamagePerSpeed = 10;          ///< health per m/s of impact
    float SpeedForImpact = 7;           ///< m/s of impact below which a crash does no damage
    bool DamagingFromCollision = true;  ///< it is hurt by what does not move
    VehiclePointsContainer VehiclePoints;
    Ref<Character::WaterSensor> WaterSensor;  ///< optional; looked for among the children
    float MaxAcceptableWaterHigh = 0.8f;      ///< m of water above the root, along its up, that count as deep
    float WaterDrag = 2;                      ///< per second: the share of its speed and spin that deep water takes
    float ToSitPositionLerpTic = 0.15f;       ///< the step with which the hero is blended into the seat
    /// The seat's damageable side: the hero's while he drives, a driver of the city's otherwise; none when empty.
    Ref<Enemy::DriverStatus> CurrentDriver;
    bool AnimateGetInOut = true;  ///< the next get-in or get-out plays the doors
    bool DeepInWater = false;
    Ref<Vehicle::DummyDriver> DummyDriver;  ///< the driver seen in the seat
    std::string WaterEffect = "Object_Based/Vehicle_Based/Water/Splash_Big";
    int m_ColorIndex = 0;
    float ExitRightMinDistance = 2;  ///< m of room needed beside the vehicle to get out
    float ExitLeftMinDistance = 2;   ///< m
    float ExitUpMinDistance = 3;     ///< m above it when both sides are blocked

    // While it lives.
    Ref<NavigationObstacle> obstacle;  ///< while the hero has parked it
    Ref<BoxCollider> boxSource;
    float waterHeight = -1000;  ///< m; the last surface that the sensor found
    float hitTimer = 1;         ///< s until a small object may sound again
    bool isTransformer = false;
    Ref<VehicleSource> vehicleSource;
    Vec3 visualEffectPosition;
    Ref<VehicleController> controller;     ///< while the hero drives
    Ref<VehicleController> oldController;  ///< being let go
    Ref<VehicleStatus> vehStatus;

    static void Describe(Fields<DrivableVehicle>& fields);

    /// From the pool: full health, a new colour, the centre of mass.
    void Init() override;
    /// Back to the pool: lets any controller go, and stops.
    void DeInit() override;
    /// A kind that does not say otherwise is driven as a car.
    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    /// Whether the vehicle moves the driver's body itself.
    virtual bool IsControlsPlayerAnimations() const { return false; }
    /// Rolls it back toward upright; `force` is per step.
    virtual void ApplyStabilization(float /*force*/) {}
    /// The hero's seat was hurt.
    virtual void OnDriverStatusDamageEvent(float /*damage*/, Ref<HitEntity> /*owner*/) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    /// Seats a driver of the city, until his object goes back to its pool.
    virtual void SetDummyDriver(Ref<Vehicle::DummyDriver> driver);
    /// Slow enough, and not a robot in disguise.
    virtual bool IsAbleToEnter();
    /// Nearer its right side than its left; a tie is not.
    virtual bool PointOnTheLeft(Vec3 pointPosition) const;
    virtual void ConstraintsSetup(bool /*isin*/) {}
    /// The hero takes the wheel: a controller is attached, and he is its driver.
    virtual void Drive(Player& driver);
    virtual void SteerStabilization(float /*steer*/) {}
    /// The hero leaves. The controller may take a while to let go; the get-out event waits for it.
    virtual void GetOut();
    /// Marks it on the navigation mesh while parked; false when it is marked already.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    virtual void StopVehicle() {}
    /// After a crash hard enough to hurt.
    virtual void OnCollisionSpecific(const Contact& /*contact*/) {}
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    /// Between wheels that touch the ground and wheels that are only shown.
    virtual void SwitchWheelState(bool /*useWheelCollider*/) {}
    /// Where the hero stands once out: by the right door for the left side, and the other way round.
    virtual Vec3 GetExitPosition(bool toLeft);
    /// Whether the left side is blocked, and how far to move him to get out: to the left, else to the right, else up.
    virtual bool IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<SceneObject> driver, Vec3& offset,
                                     bool horizontalCheckOnly);

    Ref<RigidBody> MainRigidbody();
    /// Looked for among the children when none is kept; may be none.
    Ref<VehicleStatus> GetVehicleStatus();
    /// km/h along its forward axis; negative in reverse.
    float Speed();
    /// Unless it is armoured.
    bool DriverIsVulnerable();
    Ref<VehicleSource> GetVehicleSource() const { return vehicleSource; }
    Color GetVehicleColor() const;
    void ChangeColor(std::span<const Ref<MeshRenderer>> renderers);
    /// On the plain collider, or on the wheels.
    void ChangeSubstrate(bool isSubstrate);
    void ApplyCenterOfMass(Ref<SceneObject> newCenterOfMass);
    void CalculateInertiaTensor();
    /// The seat is empty and nobody's side.
    void ResetDriver();
    void DrowningDummyDriver();
    /// Sends it home when it stands where nobody plays and nobody of the traffic drives it.
    void VerySlowUpdate();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    /// The sound of a crash, and the controller's sparks after a hard one.
    void PlayImpactSound(const Contact& contact, float relativeSpeed);

private:
    friend class OnCollisionEnterRerouting;

    Routine WaterRoutine();
    void ApplyWaterDrag();
    void InitWaterSensor(bool lookUp);
    void FinishPendingRelease();
    bool IsPlayersLastVehicle() const;
    /// Empties the seat when the seat's object goes back to its pool.
    void WatchSeat(Ref<Enemy::DriverStatus> seat);
    void ReturnTrafficDriver();
    bool HasTrafficDriver() const;
    void RaiseGetInto();
    void RaiseGetOut();
    void RaiseDrowning();

    Ref<RigidBody> mainRigidbody;
    SlowUpdateProc verySlowUpdateProc{this, &DrivableVehicle::VerySlowUpdate, DespawnCheckPeriod};
};

}  // namespace Game::Vehicle
