#pragma once

#include "npc/controllers/BaseControllerNPC.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

class WeaponForSmartHumanoidNPC;

/// Stands in a pose: at ease, in panic, or aiming at whoever disturbed it while it waits for its turn to fight. It
/// borrows the NPC's kit to have something to aim with, and has no hit reaction of its own.
class WaitingHumanoidController final : public BaseControllerNPC {
public:
    static void Describe(Fields<WaitingHumanoidController>& fields);

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    /// Without a gun in the kit, every pose but the plain one is panic.
    void ChangeWaitState(WaitingType waitType) override;

    WaitingType CurrentWaitingType() const { return currentWaitingType; }
    bool HaveRangedWeapon() const { return haveRangedWeapon; }
    /// The gun it holds, if any.
    Ref<Weapon> ShownWeapon() const { return shownWeapon; }

private:
    void OnFrame() override;
    void OnEnabled() override;
    void TakeKit(BaseNPC& npc);
    void PutKitBack();
    Ref<Animator> NpcAnimator() const;

    WaitingType currentWaitingType = WaitingType::Normal;
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    std::vector<Ref<Weapon>> currentWeapons;
    Ref<Weapon> shownWeapon;
    bool haveRangedWeapon = false;
};

}  // namespace Game::Enemy
