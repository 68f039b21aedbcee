// The seated driver climbs out as a whole person.

#include "vehicles/driver/DummyDriver.h"
#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "npc/controllers/VehicleInteractionsControllerNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/DriverStatus.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {

using Enemy::BaseNPC;

// Starts the exit and leaves the timed part to GetOutRoutine. The guard wants a seated model, a
// driver who has not begun to leave, and a vehicle. Clearing driverOnVehicle straight after it
// makes a second call, or a DropRagdoll during the clip, return without creating another person.
void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    if (!HaveDriver() || !driverOnVehicle || !vehicle) return;
    driverOnVehicle = false;
    UpdateVehicleStatusFaction(*vehicle);
    CommitACrime(disturber, force);
    const Ref<BaseNPC> npc = InitNewNPC(DriverNPC, disturber);
    if (!npc) return;
    initedStatusNpc = npc->StatusNpc.As<Enemy::HumanoidStatusNPC>();
    const Ref<Enemy::VehicleInteractionsControllerNPC> exit = GetNPCControllerForVehicles(*npc);
    // Hung on the vehicle, he moves along with it if it still rolls; GetOutRoutine lets go of him
    // halfway through the wait.
    npc->Object().SetParent(vehicle->Object());
    ChangeNPCPhysicProperties(*npc, true);
    if (exit) exit->StartInCar(vehicle->GetVehicleType(), force, DriverDead);
    Run(GetOutRoutine(npc, exit, force, isReplaceOnRagdoll));
}

// Times the exit around the clip. With the default 2.8 s of an unforced exit, he is put at the
// door point and the seated model vanishes after the first frame, he is detached from the vehicle
// at 1.4 s, and he becomes solid again at 2.8 s. Steps that touch the person check gone() first,
// while the cleanup of the seat runs either way.
Routine DummyDriver::GetOutRoutine(Ref<BaseNPC> npc, Ref<Enemy::VehicleInteractionsControllerNPC> exit, bool force,
                                   bool isReplaceOnRagdoll) {
    // Sent home on the way, and perhaps lent out again since, he is no longer ours to move.
    const int life = npc->Object().Deactivations();
    // A pooled person can be switched off and reused while this reference still points at him, so
    // a null test is not enough; a changed count of deactivations tells the two lives apart.
    const auto gone = [&] { return !npc || npc->Object().Deactivations() != life; };
    co_await EndOfFrame();
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    const float wait = GetWaitTimeForAnim(force, vehicle ? vehicle->GetVehicleType() : VehicleType::Car);
    if (!gone()) SetExitPointForNPC(*npc, force);
    ReturnModelToPool();
    co_await Seconds(wait / 2);
    if (!gone()) npc->Object().SetParent(nullptr);
    co_await Seconds(wait / 2);
    if (!gone()) {
        ChangeNPCPhysicProperties(*npc, false);
        // A corpse skips this block: he gets no pedestrian controller and is not stood upright.
        // For the living, keeping just the yaw removes any tilt taken over from the door point or
        // a leaning vehicle.
        if (!DriverDead) {
            npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
            npc->Object().SetRotation(FromEuler(0, npc->Object().Euler().y, 0));
            if (isReplaceOnRagdoll && initedStatusNpc) {
                // The push is against the dummy's forward direction, so he falls backwards as seen
                // from the seat.
                initedStatusNpc->ReplaceOnRagdoll(true, -Object().Forward() * DropForce);
            }
        }
        if (exit) exit->OnFinishExitAnimation();
    }
    // Whether or not the person is still about, the seat is empty, and the car's siren must hear of it.
    ProceedDummyExitEvent();
    if (vehicle) vehicle->StopVehicle();
    // Needs localDrivableVehicle, which DeInit clears, so it comes before the dummy itself goes
    // back to the pool as the last step.
    DeInitTrafficDriver();
    DeInitDriver();
    PoolManager::Instance()->ReturnToPool(Object());
}

// Takes the person from the pool at the pose of the seated model, or of the dummy when no model is
// there. Gives null when there is no prefab or the pool yields nobody, and the caller then stops.
Ref<BaseNPC> DummyDriver::InitNewNPC(Ref<SceneObject> npcPrefab, Ref<HitEntity> disturber) {
    if (!npcPrefab) return nullptr;
    const Ref<SceneObject> seat = initedDriverModel ? initedDriverModel : Ref<SceneObject>(Object());
    const Ref<BaseNPC> npc =
        PoolManager::Instance()->GetFromPool<BaseNPC>(npcPrefab, seat->Position(), seat->Rotation());
    if (!npc) return nullptr;
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    npc->LastDesturber = disturber;
    // Captured by value because DeInit resets DriverDead long before the person may come home. The
    // callback must free a slot exactly when one was taken here; a corpse takes none.
    const bool takesSlot = !DriverDead;
    if (takesSlot) Traffic::TrafficManager::Instance()->TakePedestrianSlot(npc);
    PoolManager::Instance()->AddBeforeReturnEvent(
        npc, {this, [takesSlot](SceneObject& returned) { RestoreOnReturn(returned, takesSlot); }});
    // What he took in the seat he carries out.
    if (driverStatusGO && DriverStatus && npc->StatusNpc)
        npc->StatusNpc->Health->Current = DriverStatus->Health->Current;
    return npc;
}

// Runs just before the person returns to the pool, perhaps when the dummy already serves another
// car. It is therefore static and relies on the returned object and the captured flag alone.
void DummyDriver::RestoreOnReturn(SceneObject& returned, bool tookPedestrianSlot) {
    const Ref<BaseNPC> npc = returned.Get<BaseNPC>();
    if (!npc) return;
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    // Pooled halfway through the door, or dead at the end of the clip, he would come back a ghost that floats.
    ChangeNPCPhysicProperties(*npc, false);
    if (npc->NPCAnimator) npc->NPCAnimator->AppliesRootMotion = true;
    if (!tookPedestrianSlot) return;
    if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::IfAny()) traffic->FreePedestrianSlot();
}

// Switches the person to the controller that plays the exit. Null is a valid answer: the callers
// then skip StartInCar and OnFinishExitAnimation, and the timed steps go on without them.
Ref<Enemy::VehicleInteractionsControllerNPC> DummyDriver::GetNPCControllerForVehicles(BaseNPC& npc) {
    const Ref<Enemy::BaseControllerNPC> controller =
        npc.ChangeController(BaseNPC::NPCControllerType::VehicleInteractions);
    return controller ? controller->Get<Enemy::VehicleInteractionsControllerNPC>() : nullptr;
}

// The vehicle turns neutral when its city driver leaves, unless CurrentDriver is set; then its
// faction stays as it is.
void DummyDriver::UpdateVehicleStatusFaction(DrivableVehicle& vehicle) {
    if (vehicle.CurrentDriver) return;
    if (const Ref<VehicleStatus> status = vehicle.GetVehicleStatus()) status->Faction = Faction::NoneFaction;
}

// Must be called in pairs: true before the clip, false after it. RestoreOnReturn calls it with
// false once more, which covers a person pooled between the two.
void DummyDriver::ChangeNPCPhysicProperties(BaseNPC& npc, bool key) {
    if (npc.SpecificNpcLinks) {
        for (const Ref<Collider>& collider : npc.SpecificNpcLinks->ModelColliders)
            if (collider) collider->SetTrigger(key);
    }
    if (npc.NPCRigidbody) npc.NPCRigidbody->SetKinematic(key);
}

// Death outranks force: a dead driver takes 1.7 s even when pulled out. A living one pulled off a
// motorbike takes 0 s by default, so both half waits in GetOutRoutine are zero, and 3 s out of any
// other vehicle.
float DummyDriver::GetWaitTimeForAnim(bool forceExit, VehicleType vehicleType) const {
    if (DriverDead) return CorpseFallAnimationLength;
    if (!forceExit) return getOutAnimationLength;
    return vehicleType == VehicleType::Motorbike ? ForceGetOutMotoAniumationLength : ForceGetOutCarAnimationLength;
}

// Counts as a crime when the driver is pulled out by someone of the player's faction; leaving by
// himself, or with no disturber, reports nothing.
void DummyDriver::CommitACrime(Ref<HitEntity> disturber, bool forceExit) {
    if (forceExit && disturber && disturber->Faction == Faction::Player) FactionsManager::Instance()->CommitedACrime();
}

// Force outranks death here, unlike in GetWaitTimeForAnim: a dead driver who is pulled out uses
// point 2, and point 4 is for a corpse that falls out unforced. A vehicle whose list has four
// entries ends at index 3, so that last case throws.
void DummyDriver::SetExitPointForNPC(BaseNPC& npc, bool forceExit) {
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    if (!vehicle) return;
    const int index = forceExit ? ForcedExitPoint : DriverDead ? DeadExitPoint : NormalExitPoint;
    const std::vector<Ref<SceneObject>>& points = vehicle->VehiclePoints.EnterFromPositions;
    if (index >= int(points.size()) || !points[index]) {
        throw Error("{} has no door point {}", vehicle->Object().Name(), index);
    }
    npc.Object().SetWorldPose(points[index]->WorldPose());
}

}  // namespace Game::Vehicle
