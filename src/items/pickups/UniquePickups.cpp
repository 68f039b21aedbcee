/*
 * Rewards the pickups that count as unique: a collection item pays a fixed sum plus the VIP bonus,
 * and a weapon goes to the shop's inventory or turns into ammunition. Both log what was gained and
 * leave the rest to PickUp::TakePickUp, which runs last.
 */
#include "items/pickups/UniquePickups.h"

#include "foundation/feed/InGameLogManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/shop/ShopManager.h"
#include "items/tree/GameItemWeapon.h"
#include "items/tree/ItemsManager.h"
#include "weapons/ammo/AmmoManager.h"

namespace Game {

void CollectionPickup::Describe(Fields<CollectionPickup>& fields) {
    fields.Extends<PickUp>();
    fields.Add("CollectionType", &CollectionPickup::CollectionType);
}

void WeaponPickup::Describe(Fields<WeaponPickup>& fields) {
    fields.Extends<PickUp>();
    fields.Add("GameItemWeaponId", &WeaponPickup::GameItemWeaponId);
}

void CollectionPickup::TakePickUp() {
    PlayerInfoManager& info = *PlayerInfoManager::Instance();
    // The bonus is already in this amount, hence the false below; the log then shows exactly what
    // was asked for.
    const int amount = info.GetAmountWithVipBonus(PlayerInfoType::Money, PickUpManager::MoneyPerCollectionPickup);
    info.ChangeInfoValue(PlayerInfoType::Money, amount, false);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(amount));
    PickUp::TakePickUp();
}

void WeaponPickup::TakePickUp() {
    Shop::ShopManager& shop = *Shop::ShopManager::Instance();
    // GameItemWeaponId must name an existing item, since the result is dereferenced at once.
    Shop::GameItem& item = *Shop::ItemsManager::Instance()->GetItem(GameItemWeaponId);
    // Ownership is tested before anything is given, so a new weapon does not also bring the
    // ammunition meant for a duplicate.
    if (shop.ItemIsBoughtAlredy(item)) {
        const auto* weaponItem = dynamic_cast<const Shop::GameItemWeapon*>(&item);
        // The cast is null for an item of another kind. Such an item, or a weapon that uses no
        // ammunition, adds none.
        if (weaponItem && weaponItem->Weapon && weaponItem->Weapon->AmmoType != AmmoTypes::None) {
            AmmoManager::Instance()->AddAmmo(weaponItem->Weapon->AmmoType);
        }
    } else {
        shop.Give(item, /*onBuy=*/false);
    }
    // Reached from both branches, so a weapon he already owned is equipped as well.
    shop.Equip(item, /*equipOnly=*/true);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Item, item.ShopVariables.Name);
    PickUp::TakePickUp();
}

}  // namespace Game
