/*
 * Passes whatever a sensor box touches, with the box's type, to the Autopilot among its parents,
 * which drives by it.
 */
#include "vehicles/autopilot/CollisionTrigger.h"

#include "vehicles/autopilot/Autopilot.h"

namespace Game::Vehicle {

void CollisionTrigger::Describe(Fields<CollisionTrigger>& fields) {
    fields.Add("SensorType", &CollisionTrigger::SensorType);
    fields.Watch("autopilot", &CollisionTrigger::autopilot);
}

void CollisionTrigger::FindAutopilot() {
    if (!autopilot) autopilot = GetInParents<Autopilot>();
}

void CollisionTrigger::OnTriggerStay(Collider& other) {
    // Tried again on contact, in case OnCreated found none.
    FindAutopilot();
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

}  // namespace Game::Vehicle
