#pragma once

#include "foundation/Game.h"
#include "npc/root/ActionType.h"

namespace Platform {
class Collider;
}

namespace Game::Enemy {

class WeaponForSmartHumanoidNPC;

/// The parts of an NPC's model and kit that its behaviours need to find.
class SpecificNPCLinks final : public Component {
public:
    Ref<SceneObject> Hips;
    Ref<SceneObject> Head;
    // They carry the weapon placeholders.
    Ref<SceneObject> LeftHand;
    Ref<SceneObject> RightHand;
    std::vector<Ref<Collider>> ModelColliders;    ///< switched off while the NPC sits at a wheel
    Ref<WeaponForSmartHumanoidNPC> UsingWeapons;  ///< the kit it is lent whenever it stands ready or fights
    ActionType SmartActionType = ActionType::Neutral;
    float SmartSprintTime = 2;  ///< s

    static void Describe(Fields<SpecificNPCLinks>& fields);
    /// A passer-by needs a kit too: it is lent one as soon as it stands ready.
    void AfterLoad() const;
};

}  // namespace Game::Enemy
