// The seat of a driver of the city, who is seen at the wheel as a posed model.

#include "npc/status/DriverStatus.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "vehicles/driver/DummyDriver.h"

namespace Game::Enemy {

void DriverStatus::TakeFromSeatedDriver(SceneObject& driver) {
    dummyDriver = driver.Get<Vehicle::DummyDriver>();
    if (!dummyDriver || !dummyDriver->DriverNPC) return;
    // The template is read as data: the person who would get out lends the seat his health, armour and side.
    const Ref<BaseStatusNPC> person = dummyDriver->DriverNPC->Get<BaseStatusNPC>();
    if (!person) return;
    Health->Setup(person->Health->Current, person->Health->Max);
    Defence->Set(*person->Defence);
    Faction = person->Faction;
}

}  // namespace Game::Enemy
