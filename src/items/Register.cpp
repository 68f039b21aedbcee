/*
 * Registers the types of the item system, from progress and shop to pickups, in a single function
 * that keeps no state. All but two go through Types::Register. The upgrade list is registered as
 * an asset, and the loadout goes to the serializer under a name of its own.
 */
#include "items/Register.h"

#include "foundation/serialization/KorvaSerializier.h"
#include "items/displays/StatBar.h"
#include "items/pickups/PickUpManager.h"
#include "items/pickups/PickupKinds.h"
#include "items/pickups/UniquePickups.h"
#include "items/progress/LevelManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/UpgradeList.h"
#include "items/shop/Loadout.h"
#include "items/shop/ShopManager.h"
#include "items/shop/StuffManager.h"
#include "items/tree/GameItemAbility.h"
#include "items/tree/GameItemAmmo.h"
#include "items/tree/GameItemBonus.h"
#include "items/tree/GameItemPack.h"
#include "items/tree/GameItemVehicle.h"
#include "items/tree/GameItemWeapon.h"
#include "items/tree/ItemsManager.h"
#include "items/upgrades/UISetUpHelper.h"
#include "items/upgrades/UpgradeElement.h"
#include "items/upgrades/UpgradeManager.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterItemsTypes() {
    Types::Register<LevelManager, PlayerInfoManager>();
    Types::Register<StatBar, UpgradeManager, UpgradeElement, UISetUpHelper>();
    Types::Register<Shop::ShopManager, Shop::StuffManager, Shop::ItemsManager>();
    Types::Register<Shop::GameItem, Shop::GameItemWeapon, Shop::GameItemAmmo, Shop::GameItemVehicle>();
    // The name is a plain string that does not follow the C++ type: renaming or moving Loadout
    // leaves it as it is, and editing it changes the name that the serializer knows.
    KorvaSerializier::Register<Shop::Loadout>("Game.Shop.Loadout");
    Types::Register<Shop::GameItemBonus, Shop::GameItemPack, Shop::SkinsPack, Shop::GameItemAbility>();
    Types::Register<Shop::GameItemSkin, Shop::GameItemClothes, Shop::GameItemAccessory>();
    Types::Register<PickUpManager, PickUp, MoneyPickup, BulletsPickup, EnergyPickup, HealthPickup>();
    Types::Register<CollectionPickup, WeaponPickup>();
    Types::RegisterAssets<UpgradeList>();
}

}  // namespace Game
