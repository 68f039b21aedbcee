/*
 * Passes the vehicle's entering, leaving and drowning on to the event manager. Where there is
 * none, the event is dropped and not kept for later.
 */
#include "vehicles/DrivableVehicle.h"
#include "missions/events/GameEventManager.h"

namespace Game::Vehicle {

void DrivableVehicle::RaiseGetInto() {
    if (const Ref<GameEventManager> events = GameEventManager::IfAny()) events->Event().GetIntoVehicleEvent(*this);
}

void DrivableVehicle::RaiseGetOut() {
    if (const Ref<GameEventManager> events = GameEventManager::IfAny()) events->Event().GetOutVehicleEvent(*this);
}

void DrivableVehicle::RaiseDrowning() {
    if (const Ref<GameEventManager> events = GameEventManager::IfAny()) events->Event().VehicleDrawingEvent(*this);
}

}  // namespace Game::Vehicle
