// What a body that dies leaves lying for the hero: money behind it, and in front a health pack if he needs one, or
// else ammunition for the gun that it held.

#include "items/pickups/PickUpManager.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "weapons/RangedWeapon.h"
#include "weapons/WeaponController.h"

namespace Game::Character {

void Human::DropPickup() {
    const Ref<PickUpManager> pickups = PickUpManager::IfAny();
    if (!pickups) return;
    pickups->GenerateMoneyOnPoint(Position() - Object().Forward());

    const Vec3 ahead = Position() + Object().Forward();
    const Ref<PlayerManager> heroes = PlayerManager::IfAny();
    const Ref<Player> hero = heroes ? heroes->Player() : nullptr;
    const Ref<RangedWeapon> gun = weaponController ? weaponController->CurrentWeapon().As<RangedWeapon>() : nullptr;
    if (hero && hero->Health->Current <= MinPlayerHealthToHealthPack) {
        pickups->GenerateHealthPackOnPoint(ahead, PickUpManager::HealthPackType::Random);
    } else if (gun) {
        pickups->GenerateBulletsOnPoint(ahead, gun->AmmoType);
    }
}

}  // namespace Game::Character
