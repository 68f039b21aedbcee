/*
 * Passes each contact reported to this component on to the vehicle in `Reciever`, and drops it
 * while none is set.
 */
#include "vehicles/OnCollisionEnterRerouting.h"

#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

void OnCollisionEnterRerouting::Describe(Fields<OnCollisionEnterRerouting>& fields) {
    fields.Add("Reciever", &OnCollisionEnterRerouting::Reciever);
}

void OnCollisionEnterRerouting::OnContactEnter(const Contact& contact) {
    if (Reciever) Reciever->OnContactEnter(contact);
}

}  // namespace Game::Vehicle
