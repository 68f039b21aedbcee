// The seated driver thrown out as a ragdoll at once: off a motorbike, kicked off, or sinking.

#include "vehicles/driver/DummyDriver.h"
#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "npc/controllers/BaseControllerNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/DriverStatus.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/VehicleSpecific.h"

namespace Game::Vehicle {

using Enemy::BaseNPC;

// Does in one call what the climbing exit spreads over seconds. The seated model must still exist
// when the person is placed, so the cleanup comes last. When the pool gives no person with a
// humanoid status, the ragdoll part is skipped and the seat is emptied all the same.
void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    if (!HaveDriver() || !driverOnVehicle || !DriverNPC) return;
    driverOnVehicle = false;
    PoolManager& pool = *PoolManager::Instance();
    const Ref<BaseNPC> npc = pool.GetFromPool<BaseNPC>(DriverNPC);
    const Ref<Enemy::HumanoidStatusNPC> status = npc ? npc->StatusNpc.As<Enemy::HumanoidStatusNPC>() : nullptr;
    if (status) {
        if (driverStatusGO && DriverStatus) status->Health->Current = DriverStatus->Health->Current;
        const Ref<VehicleSpecific> details = vehicle ? vehicle->VehicleSpecificPrefab : nullptr;
        // The pose is copied first and the person is then moved to the seated model's place.
        // Resetting the root's local pose afterwards drops any offset the copy left there, so the
        // body lies exactly on its object.
        if (details) CopyTransformRecurse(details->Skeleton, npc->RootModel);
        npc->Object().SetWorldPose(initedDriverModel->WorldPose());
        if (npc->RootModel) npc->RootModel->SetLocalPose({});

        npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
        // Fixed now for the return callback, since DriverDead is reset when the dummy goes home;
        // the slot taken and the slot freed stay in balance.
        const bool takesSlot = !DriverDead;
        if (takesSlot) Traffic::TrafficManager::Instance()->TakePedestrianSlot(npc);
        pool.AddBeforeReturnEvent(npc,
                                  {this, [takesSlot](SceneObject& returned) { RestoreOnReturn(returned, takesSlot); }});
        if (disturber) {
            npc->LastDesturber = disturber;
            // One who can get up waits in a fake aiming state while he queues for a smart slot;
            // one who is already smart needs neither.
            if (canWakeUp && npc->CurrentControllerType() != BaseNPC::NPCControllerType::Smart) {
                if (const Ref<Enemy::BaseControllerNPC> waiting =
                        npc->ChangeController(BaseNPC::NPCControllerType::Waiting)) {
                    waiting->ChangeWaitState(WaitingType::FakeAiming);
                }
                Traffic::TrafficManager::Instance()->EnrollSmartSlotQueue(npc);
            }
            if (disturber->Faction == Faction::Player) {
                // A victim who can get up is reported together with his seat status; otherwise a
                // plain crime is recorded. This must precede DeInitDriver, which gives the seat
                // object away.
                if (canWakeUp && DriverStatus) {
                    FactionsManager::Instance()->PlayerAttackHuman(*DriverStatus);
                } else {
                    FactionsManager::Instance()->CommitedACrime();
                }
            }
        }
        status->IsInWater = isOnWater;
        // With the surface at 10 m, the stored height is 8.4 m.
        status->LastWaterHeight = waterHight - SinkBelowSurface;
        status->ReplaceOnRagdoll(canWakeUp, direction * DropForce);
    }
    if (vehicle) vehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    pool.ReturnToPool(Object());
}

}  // namespace Game::Vehicle
