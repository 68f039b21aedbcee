/*
 * Readies a pooled kit for each loan: it refills the guns' reserves, switches the weapons off,
 * hangs the holders on the NPC's hands and gives the weapon list to the controller. DeInit undoes
 * the hand-over and belongs before the return to the pool, so that the holders go back with the
 * kit.
 */
#include "npc/combat/WeaponForSmartHumanoidNPC.h"

#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "weapons/RangedWeapon.h"

namespace Game::Enemy {

void WeaponForSmartHumanoidNPC::Describe(Fields<WeaponForSmartHumanoidNPC>& fields) {
    fields.Add("RightHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::RightHandWeaponPlaceholder);
    fields.Add("LeftHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::LeftHandWeaponPlaceholder);
    fields.Add("weaponsInCase", &WeaponForSmartHumanoidNPC::weaponsInCase);
    fields.Watch("weaponsStartAmmo", &WeaponForSmartHumanoidNPC::weaponsStartAmmo);
    fields.Watch("currentWeaponController", &WeaponForSmartHumanoidNPC::currentWeaponController);
}

void WeaponForSmartHumanoidNPC::WeaponsInitialize() {
    // The first use records the reserves and later ones write them back. The two vectors match by
    // index, so weaponsInCase must keep its size and order from then on. A gun that began with 30
    // in reserve and came back with 4 has 30 again; its cartridge is not touched here.
    if (!std::exchange(initialized, true)) {
        if (weaponsInCase.empty()) weaponsInCase = GetAllInChildren<Weapon>(Inactive::Include);
        weaponsStartAmmo.clear();
        for (const Ref<Weapon>& weapon : weaponsInCase) {
            const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
            weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
        }
    } else {
        for (size_t i = 0; i < weaponsInCase.size(); ++i) {
            if (const Ref<RangedWeapon> gun = weaponsInCase[i].As<RangedWeapon>())
                gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
        }
    }
    // The controller switches on just the weapon it takes in hand.
    for (const Ref<Weapon>& weapon : weaponsInCase) weapon->Object().SetActive(false);
}

void WeaponForSmartHumanoidNPC::Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController) {
    // Runs before the holders move, because a weapon under a holder is no longer among the kit's
    // children once that holder hangs on a hand.
    WeaponsInitialize();
    if (const Ref<SpecificNPCLinks> links = controlledNPC.SpecificNpcLinks) {
        MovePlaceholder(RightHandWeaponPlaceholder, links->RightHand);
        MovePlaceholder(LeftHandWeaponPlaceholder, links->LeftHand);
    }
    currentWeaponController = parentWeaponController;
    // This appends, so the controller's list must be empty beforehand. Its order is also the order
    // in which ActivateWeaponByType searches.
    std::ranges::copy(weaponsInCase, std::back_inserter(parentWeaponController.Weapons));
}

void WeaponForSmartHumanoidNPC::DeInit() {
    if (currentWeaponController) currentWeaponController->Weapons.clear();
    MovePlaceholder(RightHandWeaponPlaceholder, Object());
    MovePlaceholder(LeftHandWeaponPlaceholder, Object());
    currentWeaponController = nullptr;
}

void WeaponForSmartHumanoidNPC::MovePlaceholder(Ref<SceneObject> placeholder, Ref<SceneObject> target) {
    // If either is missing, the holder stays where it is.
    if (placeholder && target) placeholder->SetParent(target, Keep::LocalPose);
}

}  // namespace Game::Enemy
