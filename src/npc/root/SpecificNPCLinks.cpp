/*
 * Registers the model parts, weapons and temper of an NPC as named fields, through which BaseNPC
 * reads the temper when an alarm comes.
 */
#include "npc/root/SpecificNPCLinks.h"

#include "npc/combat/WeaponForSmartHumanoidNPC.h"
#include "platform/physics/Collider.h"

namespace Game::Enemy {

void SpecificNPCLinks::Describe(Fields<SpecificNPCLinks>& fields) {
    fields.Add("Hips", &SpecificNPCLinks::Hips);
    fields.Add("Head", &SpecificNPCLinks::Head);
    fields.Add("LeftHand", &SpecificNPCLinks::LeftHand);
    fields.Add("RightHand", &SpecificNPCLinks::RightHand);
    fields.Add("ModelColliders", &SpecificNPCLinks::ModelColliders);
    fields.Add("UsingWeapons", &SpecificNPCLinks::UsingWeapons);
    fields.Add("SmartActionType", &SpecificNPCLinks::SmartActionType);
    // The bound admits 0 but no negative time.
    fields.Add("SmartSprintTime", &SpecificNPCLinks::SmartSprintTime, AtLeast(0));
}

}  // namespace Game::Enemy
