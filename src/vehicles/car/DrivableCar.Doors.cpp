#include "vehicles/car/DrivableCar.h"
#include "foundation/pool/PoolManager.h"
#include "platform/animation/Animator.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    PoolManager& pool = *PoolManager::Instance();
    vehicleSpecific = pool.GetFromPool(VehicleSpecificPrefab);
    whileDoorOpenLock = true;
    pool.AddBeforeReturnEvent(vehicleSpecific, {this, [this](SceneObject&) {
                                                    whileDoorOpenLock = false;
                                                    vehicleSpecific = nullptr;
                                                    if (SimpleModel && !controller) SimpleModel->SetActive(true);
                                                }});
    if (SimpleModel) SimpleModel->SetActive(false);
    SceneObject& details = vehicleSpecific->Object();
    details.SetParent(Object(), Keep::LocalPose);
    details.SetLocalPose({});
    // The doors that swing, and the lamps, show the car's harm as the still ones do.
    if (const Ref<VehicleStatus> status = GetVehicleStatus()) status->ShowHarm();

    const Ref<CarSpecific> car = vehicleSpecific.As<CarSpecific>();
    // The details come painted for the hero's last car; these doors are this one's.
    if (car) ChangeColor(car->m_Renderers);
    if (car && car->CarAnimator) {
        car->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, isGettingIn);
        car->CarAnimator->SetTrigger(door == VehicleDoor::RightDoor ? CarSpecific::RightDoorOpenTrigger
                                                                    : CarSpecific::LeftDoorOpenTrigger);
    }
    Run(DoorRoutine(car ? car->GetOutAnimationTime : DoorDetailsOtherTime));
}

Routine DrivableCar::DoorRoutine(float delay) {
    const Ref<VehicleSpecific> details = vehicleSpecific;
    co_await Seconds(delay / 2);
    // Half-way, the door is out of the way of anyone who wants in.
    if (vehicleSpecific == details) whileDoorOpenLock = false;
    co_await Seconds(delay / 2);
    if (vehicleSpecific == details) ReturnDoorDetails();
}

void DrivableCar::ReturnDoorDetails() {
    if (vehicleSpecific) PoolManager::Instance()->ReturnToPool(vehicleSpecific);
}

}  // namespace Game::Vehicle
