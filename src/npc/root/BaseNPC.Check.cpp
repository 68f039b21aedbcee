// What content must give every NPC.

#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"

namespace Game::Enemy {

// Stops at the first lack, so one error may hide others.
void BaseNPC::AfterLoad() const {
    using Type = NPCControllerType;
    for (const Type type :
         {Type::Simple, Type::Smart, Type::Pedestrian, Type::Runner, Type::Waiting, Type::VehicleInteractions}) {
        // The first link of a type decides: if it has no controller, a later one of the same type
        // does not help.
        const auto link = std::ranges::find(Controllers, type, &NPCControllerLink::ControllerType);
        if (link == Controllers.end() || !link->Controller) {
            throw Error("the NPC has no controller for {} in Controllers", EnumName(type));
        }
    }
    // AlarmAround reads an NPC's temper from these links.
    if (!SpecificNpcLinks) throw Error("the NPC has no SpecificNpcLinks");
}

void SpecificNPCLinks::AfterLoad() const {
    if (!UsingWeapons) throw Error("the NPC has no weapon kit in UsingWeapons");
}

}  // namespace Game::Enemy
