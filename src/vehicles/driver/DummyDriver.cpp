/*
 * Seats a pooled driver model in a vehicle, poses him alive or dead, and gives back what was
 * borrowed for him. InitDriver fills the shared state: the model, the seat object with its health,
 * and the vehicle. DriverDie changes the pose and stops the car but leaves the body seated, so
 * that one of the two exits can still take it out. Those exits finish through DeInitTrafficDriver
 * and DeInitDriver, and DeInit clears the rest. Seat object and dummy can each go back to the pool
 * first, so callbacks keep their references in step.
 */
#include "vehicles/driver/DummyDriver.h"

#include "foundation/helpers/GameUtils.h"
#include "foundation/pool/PoolManager.h"
#include "npc/status/DriverStatus.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/animation/Animator.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/autopilot/Autopilot.h"
#include "vehicles/details/VehicleSpecific.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {
namespace {

constexpr AnimatorParameter DeadParameter = "Dead";  ///< of a seated model's graph: slumped over the wheel

}  // namespace

void DummyDriver::Describe(Fields<DummyDriver>& fields) {
    fields.Add("DriverModel", &DummyDriver::DriverModel);
    fields.Add("DriverNPC", &DummyDriver::DriverNPC);
    fields.Add("DriverVehStatusPrefab", &DummyDriver::DriverVehStatusPrefab);
    // Zero is allowed and makes the exit immediate; GetOutRoutine waits half of the chosen length
    // twice.
    fields.Add("ForceGetOutCarAnimationLength", &DummyDriver::ForceGetOutCarAnimationLength, AtLeast(0));
    fields.Add("ForceGetOutMotoAniumationLength", &DummyDriver::ForceGetOutMotoAniumationLength, AtLeast(0));
    fields.Add("getOutAnimationLength", &DummyDriver::getOutAnimationLength, AtLeast(0));
    fields.Watch("DriverDead", &DummyDriver::DriverDead);
    fields.Watch("driverOnVehicle", &DummyDriver::driverOnVehicle);
    fields.Watch("HaveDriver", &DummyDriver::HaveDriver);
    fields.Watch("initedDriverModel", &DummyDriver::initedDriverModel);
    fields.Watch("driverStatusGO", &DummyDriver::driverStatusGO);
    fields.Watch("initedStatusNpc", &DummyDriver::initedStatusNpc);
    fields.Method("InitDriver", &DummyDriver::InitDriver);
    fields.Method("DriverDie", &DummyDriver::DriverDie);
}

// Forgets the vehicle as well, so whatever needs it, such as DeInitTrafficDriver, has to run
// before the dummy is returned.
void DummyDriver::DeInit() {
    DummyExitEvent.Clear();
    driverOnVehicle = false;
    DriverDead = false;
    localDrivableVehicle = nullptr;
}

// Without a DriverModel nothing is changed, and HaveDriver stays false unless a model was already
// seated. The model is fetched before the seat and the pose because the pose is copied onto it at
// the end.
void DummyDriver::InitDriver(DrivableVehicle& drivableVehicle) {
    if (!DriverModel) return;
    PoolManager& pool = *PoolManager::Instance();
    driverOnVehicle = true;
    initedDriverModel = pool.GetFromPool(DriverModel, drivableVehicle.Position(), drivableVehicle.Rotation());
    initedDriverModel->SetParent(Object());
    localDrivableVehicle = &drivableVehicle;
    const Ref<VehicleSpecific> details = drivableVehicle.VehicleSpecificPrefab;
    // A seat object still held is kept and gets no second return callback. A new one hangs on the
    // dummy's parent, beside the dummy and not under it, which is why ReturnSeat has to send it
    // home separately.
    if (!driverStatusGO && DriverVehStatusPrefab) {
        driverStatusGO = pool.GetFromPool(DriverVehStatusPrefab);
        driverStatusGO->SetParent(Object().Parent(), Keep::LocalPose);
        // A position of exactly zero counts as not set, and the vehicle's DriverPosition is used
        // instead.
        if (details && details->DriverStatusPosition != Zero) {
            driverStatusGO->SetLocalPose({details->DriverStatusPosition, FromEuler(details->DriverStatusRotation)});
        } else if (const Ref<SceneObject> hips = drivableVehicle.VehiclePoints.DriverPosition) {
            // No car seats its driver on the ground at its middle: without a place of its own, the seat is his.
            driverStatusGO->SetWorldPose(hips->WorldPose());
        }
        // The seat may be returned by other code than this class; the callback clears the
        // references in that case too.
        pool.AddBeforeReturnEvent(driverStatusGO, {this, &DummyDriver::ForgetSeat});
    }
    DriverStatus = driverStatusGO ? driverStatusGO->Get<Enemy::DriverStatus>() : nullptr;
    if (DriverStatus) {
        const Ref<VehicleStatus> status = drivableVehicle.GetVehicleStatus();
        // A vehicle without a status counts as unarmoured, so its driver can be hurt.
        DriverStatus->Init(Object(), /*vulnerable=*/!status || !status->IsArmored);
    }
    drivableVehicle.SetDummyDriver(this);
    pool.AddBeforeReturnEvent(Object(), {this, &DummyDriver::ReturnSeat});
    DriverDead = false;
    driverIdeal = details ? details->Skeleton : nullptr;
    CopyTransformRecurse(driverIdeal, initedDriverModel);
    // Without a pose of the car's own, he sits on its seat's hip point, and his clips hold the wheel.
    if (!driverIdeal && drivableVehicle.VehiclePoints.DriverPosition) {
        initedDriverModel->SetWorldPose(drivableVehicle.VehiclePoints.DriverPosition->WorldPose());
    }
    // The model comes from a pool and may still have the flag set by an earlier driver's death.
    if (const Ref<Animator> animator = initedDriverModel->Get<Animator>()) animator->SetBool(DeadParameter, false);
}

// With either side missing, the model keeps the pose it has; InitDriver relies on this for
// vehicles without details.
void DummyDriver::CopyTransformRecurse(Ref<SceneObject> idealModelTransform, Ref<SceneObject> newModel) {
    if (idealModelTransform && newModel) GameUtils::CopyTransforms(*idealModelTransform, *newModel);
}

// driverOnVehicle and the model are left alone, so a later exit still passes its guard and carries
// out a corpse. DriverDead is set before the passengers are dropped, because an exit reads it to
// choose its wait, its door point and whether to take a pedestrian slot.
void DummyDriver::DriverDie() {
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    const Ref<VehicleSpecific> details = vehicle ? vehicle->VehicleSpecificPrefab : nullptr;
    driverIdeal = details ? details->SkeletonDead : nullptr;
    CopyTransformRecurse(driverIdeal, initedDriverModel);
    const Ref<Animator> animator = initedDriverModel ? initedDriverModel->Get<Animator>() : nullptr;
    if (animator) animator->SetBool(DeadParameter, true);
    DriverDead = true;
    DeInitTrafficDriver();
    if (!vehicle) return;
    // A police car lets its body fall out at once.
    if (const Ref<Autopilot> autopilot = vehicle->Object().GetInChildren<Autopilot>()) autopilot->DropPassangers();
    vehicle->StopVehicle();
}

// Call it after the person leaving has taken over the pose and health of the seat, for both are
// gone afterwards. Parts already returned are skipped.
void DummyDriver::DeInitDriver() {
    PoolManager& pool = *PoolManager::Instance();
    ReturnModelToPool();
    driverIdeal = nullptr;
    initedStatusNpc = nullptr;
    // Its before-return callback forgets it.
    if (driverStatusGO) pool.ReturnToPool(driverStatusGO);
}

// The field is emptied before the pool is called, so HaveDriver is false from then on and a
// repeated call does nothing. GetOutRoutine depends on that: it calls this early and again through
// DeInitDriver.
void DummyDriver::ReturnModelToPool() {
    if (!initedDriverModel) return;
    PoolManager::Instance()->ReturnToPool(std::exchange(initedDriverModel, nullptr));
}

// Both references go together, so no code reads health from a seat that already lies in the pool.
void DummyDriver::ForgetSeat(SceneObject& /*seat*/) {
    driverStatusGO = nullptr;
    DriverStatus = nullptr;
}

// Covers a dummy sent home with its car while the driver still sat in it, when no exit has run
// DeInitDriver.
void DummyDriver::ReturnSeat(SceneObject& /*dummy*/) {
    if (driverStatusGO) PoolManager::Instance()->ReturnToPool(driverStatusGO);
}

// Returns the whole child object that carries the component, not the component alone. It leaves
// both loops right after that, so the list of children is not walked further once one has been
// sent away. A second call finds nothing and does no harm to the vehicle.
void DummyDriver::DeInitTrafficDriver() {
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    if (!vehicle) return;
    // The city's driving sits on a pooled object of its own under the vehicle, and the city's code is above ours.
    for (const Ref<SceneObject>& child : vehicle->Object().Children()) {
        for (const std::unique_ptr<Component>& component : child->ComponentList()) {
            if (!component->Type().Is("TrafficDriver")) continue;
            PoolManager::Instance()->ReturnToPool(child);
            return;
        }
    }
}

// Listeners are dropped after the call, so a subscription lasts for one exit.
void DummyDriver::ProceedDummyExitEvent() {
    if (!DummyExitEvent.HasListeners()) return;
    DummyExitEvent();
    DummyExitEvent.Clear();
}

}  // namespace Game::Vehicle
