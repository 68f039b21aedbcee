#pragma once

#include "foundation/Game.h"
#include "foundation/pool/IInitable.h"
#include "vehicles/VehicleType.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Enemy {
class BaseNPC;
class DriverStatus;
class HumanoidStatusNPC;
class VehicleInteractionsControllerNPC;
}  // namespace Game::Enemy

namespace Game::Vehicle {

class DrivableVehicle;

/// The driver seen at the wheel of a car of the city. While the car drives he is only a posed model in the seat and a
/// small seat object that can be shot; when he has to leave (pulled out, a police car's drop-off, dead and falling out,
/// thrown off, sinking) the model gives way to a whole person from the pool who climbs out and then walks, runs or
/// fights, or to a ragdoll. It rides on a pooled object under the vehicle.
class DummyDriver final : public Component, public IInitable {
public:
    using DummyEvent = Event<>;

    static constexpr float CorpseFallAnimationLength = 1.7f;  ///< s for a dead driver's body to fall out
    static constexpr float DropForce = 20000;                 ///< N on the hips of a driver thrown out
    static constexpr float SinkBelowSurface = 1.6f;           ///< m under the water's surface that a body floats
    static constexpr int NormalExitPoint = 0;                 ///< of the vehicle's door points
    static constexpr int ForcedExitPoint = 2;
    static constexpr int DeadExitPoint = 4;

    // Template.
    Ref<SceneObject> DriverModel;               ///< the seated model
    Ref<SceneObject> DriverNPC;                 ///< the person who gets out
    Ref<SceneObject> DriverVehStatusPrefab;     ///< the seat object, with a `DriverStatus`
    float ForceGetOutCarAnimationLength = 3;    ///< s of being pulled out of a car
    float ForceGetOutMotoAniumationLength = 0;  ///< s of being pulled off a motorbike
    float getOutAnimationLength = 2.8f;         ///< s of getting out by himself

    // While it lives.
    bool DriverDead = false;
    Ref<Enemy::DriverStatus> DriverStatus;  ///< the seat's
    Ref<SceneObject> driverIdeal;           ///< the pose in use
    Ref<SceneObject> initedDriverModel;     ///< while one is seated
    Ref<SceneObject> driverStatusGO;        ///< the seat object
    Ref<DrivableVehicle> localDrivableVehicle;
    Ref<Enemy::HumanoidStatusNPC> initedStatusNpc;  ///< of the person who got out
    bool driverOnVehicle = false;                   ///< false once he has begun to leave
    /// Raised once when he has got out normally; the car's siren listens to fall silent.
    DummyEvent DummyExitEvent;

    static void Describe(Fields<DummyDriver>& fields);

    bool HaveDriver() const { return bool(initedDriverModel); }
    Ref<Enemy::HumanoidStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }

    void Init() override {}
    /// Back to the pool: whoever listened for the last car's exit must not hear the next one's.
    void DeInit() override;

    /// Seats a driver in the vehicle, with a seat object that can be shot.
    void InitDriver(DrivableVehicle& drivableVehicle);
    /// Lets him climb out: pulled by `disturber` when `force`, else by himself. With `isReplaceOnRagdoll` he falls as
    /// a ragdoll that can get up once out.
    void InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    /// Throws him out as a ragdoll at once, pushed along `direction`.
    void DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater, float waterHight);
    /// The seat object died: he slumps, and the vehicle stops.
    void DriverDie();
    /// The seated model and the seat object go back to their pools.
    void DeInitDriver();
    /// The vehicle's driving of the city, if it has one, goes back to its pool.
    void DeInitTrafficDriver();
    /// Poses `newModel` like the skeleton, node by node where the names match.
    static void CopyTransformRecurse(Ref<SceneObject> idealModelTransform, Ref<SceneObject> newModel);

    Ref<Enemy::BaseNPC> InitNewNPC(Ref<SceneObject> npcPrefab, Ref<HitEntity> disturber);
    Ref<Enemy::VehicleInteractionsControllerNPC> GetNPCControllerForVehicles(Enemy::BaseNPC& npc);
    void UpdateVehicleStatusFaction(DrivableVehicle& vehicle);
    /// Trigger colliders and a kinematic body while `key`, so that the clip moves him through the door.
    static void ChangeNPCPhysicProperties(Enemy::BaseNPC& npc, bool key);
    float GetWaitTimeForAnim(bool forceExit, VehicleType vehicleType) const;
    void CommitACrime(Ref<HitEntity> disturber, bool forceExit);
    void SetExitPointForNPC(Enemy::BaseNPC& npc, bool forceExit);
    void ReturnModelToPool();
    void ProceedDummyExitEvent();

private:
    Routine GetOutRoutine(Ref<Enemy::BaseNPC> npc, Ref<Enemy::VehicleInteractionsControllerNPC> exit, bool force,
                          bool isReplaceOnRagdoll);
    void ForgetSeat(SceneObject& /*seat*/);
    void ReturnSeat(SceneObject& /*dummy*/);
    /// The person who got out, wherever he is, goes home as he came: solid, dynamic, moved by his clips.
    static void RestoreOnReturn(SceneObject& npc, bool tookPedestrianSlot);
};

}  // namespace Game::Vehicle
