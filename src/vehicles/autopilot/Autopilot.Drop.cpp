// A police car lets its officer out by the hero, and answers for its place among the police cars.

#include "vehicles/autopilot/Autopilot.h"
#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/RigidBody.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/driver/DummyDriver.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Vehicle {

bool Autopilot::CanDrop() const {
    Vec3 offset;
    if (drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, rootBody->Object(), offset, true))
        return false;
    if (drivableVehicle->DeepInWater) return false;
    if (!NavMeshAgent) return true;
    // A way ahead shorter than the sample reaches its end, and that is no stop.
    const NavigationAgent::Sample ahead = NavMeshAgent->SampleAhead(DropPathSampleDistance);
    return !ahead.EndedEarly && ahead.Area != WaterAreaName;
}

void Autopilot::DropPassangers() {
    // A death in the seat while he climbs out would let him out twice, and free the police car's place twice.
    if (DriverExit) return;
    isWorking = false;
    DriverExit = true;
    if (rootBody) rootBody->SetVelocity(Zero);
    const Ref<DummyDriver> driver = drivableVehicle ? drivableVehicle->DummyDriver : nullptr;
    if (driver && drivableVehicle) {
        DriverWasKilled = driver->DriverDead;
        if (DriverWasKilled) Traffic::TrafficManager::Instance()->FreeCopVehicleSlot();
        const Ref<PlayerManager> players = PlayerManager::Instance();
        driver->InitOutOfVehicle(false, players ? players->PlayerAsTarget() : nullptr, false);
        drivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        instanceDriver = driver->InitedStatusNPC();
        if (instanceDriver) {
            instanceDriver->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
            PoolManager& pool = *PoolManager::Instance();
            if (!DriverWasKilled) pool.AddBeforeReturnEvent(instanceDriver, {this, &Autopilot::FreeSlotOnReturn});
            pool.AddBeforeReturnEvent(drivableVehicle, {this, &Autopilot::ReturnOfficerWithCar});
        }
    }
    for (const Ref<SimpleWheelController>& wheel : wheels) {
        wheel->SetBrakeTorque(BrakeTorque);
        wheel->SetMotorTorque(0);
    }
    if (NavMeshAgent) NavMeshAgent->Stop();
}

void Autopilot::DropedCopKillEvent() {
    DriverWasKilled = true;
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (!instanceDriver) {
        // Nobody got out to answer for the place.
        if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::IfAny())
            traffic->FreeCopVehicleSlot();
        return;
    }
    instanceDriver->DiedEvent.Remove(this, &Autopilot::DropedCopKillEvent);
}

void Autopilot::FreeSlotOnReturn(SceneObject& /*officer*/) {
    if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::IfAny()) traffic->FreeCopVehicleSlot();
}

void Autopilot::ReturnOfficerWithCar(SceneObject& car) {
    if (instanceDriver && instanceDriver->Object().IsUnder(car)) PoolManager::Instance()->ReturnToPool(instanceDriver);
}

}  // namespace Game::Vehicle
