/*
 * Supplies the default rules of an item: its price, whether it is owned, whether more can be had
 * and whether it is free. Items hold no ownership themselves; they ask ShopManager, and
 * SalesManager for the discount. Subclasses such as packs override some of these rules, and IsFree
 * goes through the virtual GetPrice, so it follows an override. The weapon and ammunition items
 * also prepare shared data in Init, which ItemsManager calls while it builds the registry.
 */
#include "items/tree/GameItem.h"

#include "items/shop/SalesManager.h"
#include "items/shop/ShopManager.h"
#include "items/tree/GameItemAmmo.h"
#include "items/tree/GameItemWeapon.h"
#include "platform/render/flat/Sprite.h"
#include "weapons/ammo/AmmoManager.h"

namespace Game::Shop {

void ShopVariables::Describe(Fields<ShopVariables>& fields) {
    fields.Add("isDivision", &ShopVariables::isDivision);
    fields.Add("HideInShop", &ShopVariables::HideInShop);
    fields.Add("price", &ShopVariables::price);
    fields.Add("gemPrice", &ShopVariables::gemPrice);
    fields.Add("InstantEquip", &ShopVariables::InstantEquip);
    fields.Add("Name", &ShopVariables::Name);
    fields.Add("ItemIcon", &ShopVariables::ItemIcon);
    fields.Add("MaxAmount", &ShopVariables::MaxAmount, AtLeast(0));
    // Give adds this amount, so a stack of 0 would make the item owned without any gain.
    fields.Add("PerStackAmount", &ShopVariables::PerStackAmount, AtLeast(1));
    fields.Add("Description", &ShopVariables::Description);
    fields.Add("playerLvl", &ShopVariables::playerLvl);
    fields.Add("VipLvl", &ShopVariables::VipLvl);
}

void PreviewVariables::Describe(Fields<PreviewVariables>& fields) {
    fields.Add("PreviewModel", &PreviewVariables::PreviewModel);
    fields.Add("CameraPosition", &PreviewVariables::CameraPosition);
    fields.Add("AdditionalCameraDistance", &PreviewVariables::AdditionalCameraDistance);
    fields.Add("DummyPosition", &PreviewVariables::DummyPosition);
    fields.Add("ItemPosition", &PreviewVariables::ItemPosition);
    fields.Add("PositionOffset", &PreviewVariables::PositionOffset);
}

void GameItem::Describe(Fields<GameItem>& fields) {
    fields.Add("ID", &GameItem::ID);
    fields.Add("Type", &GameItem::Type);
    fields.Add("ShopVariables", &GameItem::ShopVariables);
    fields.Add("PreviewVariables", &GameItem::PreviewVariables);
    fields.Add("DependentGameItems", &GameItem::DependentGameItems);
}

int GameItem::GetPrice() {
    const float sale = SalesManager::GetSale(ID);
    if (sale == 0) return ShopVariables.price;  // which a float may not hold exactly
    const auto price = static_cast<float>(ShopVariables.price);
    // A price of 199 at 15 percent off is 199 - 29.85 = 169.15, which rounds to 169.
    return RoundToInt(price + sale / -100 * price);
}

bool GameItem::BoughtAlready() const {
    return ShopManager::Instance()->ItemIsBoughtAlredy(*this);
}

// With a limit of 10 and stacks of 3, a player who holds 6 may have another, as 9 < 10, but one
// who holds 7 may not, as 10 is not below 10. A limit of 0 or less always allows it.
bool GameItem::CanBuyOneMore() const {
    const std::int64_t held = ShopManager::Instance()->ItemBoughtCount(*this);
    return ShopVariables.MaxAmount <= 0 || held + ShopVariables.PerStackAmount < ShopVariables.MaxAmount;
}

// Looks for each needed item's own id in the ledgers and does not call the virtual BoughtAlready,
// so a needed pack counts by its own entry and not by its contents. False when nothing is needed.
bool GameItem::NeedBuyDependentGameItems() const {
    return std::ranges::any_of(DependentGameItems, [](const Ref<GameItem>& needed) {
        return !ShopManager::Instance()->ItemIsBoughtAlredy(*needed);
    });
}

// The discounted price is what counts, so an item whose discount brings it to 0 passes this test
// too.
bool GameItem::IsFree() {
    return GetPrice() == 0 && ShopVariables.playerLvl == 1 && ShopVariables.VipLvl == 0 && DependentGameItems.empty();
}

void GameItemWeapon::Describe(Fields<GameItemWeapon>& fields) {
    fields.Extends<GameItem>();
    fields.Add("Weapon", &GameItemWeapon::Weapon);
}

void GameItemWeapon::Init() {
    // Damages of 40, 500 and 120 in turn give 40, 300 and 300: the cap keeps one extreme weapon
    // from stretching the scale.
    maxDamage = std::min(std::max(maxDamage, Weapon->Damage), DamageLimit);
    // Here 0 means that no weapon has been seen yet; without that case the minimum would stay 0.
    // Delays of 0.5, 0.2 and 0.3 give 0.5, 0.2 and 0.2.
    minAttackDelay = minAttackDelay == 0 ? Weapon->AttackDelay : std::min(minAttackDelay, Weapon->AttackDelay);
}

void GameItemAmmo::Describe(Fields<GameItemAmmo>& fields) {
    fields.Extends<GameItem>();
    fields.Add("AmmoType", &GameItemAmmo::AmmoType);
}

// In ShopManager's start-up this runs before anything is equipped, so the container is requested
// before EquipItem can ask for an update of the ammunition.
void GameItemAmmo::Init() {
    AmmoManager::Instance()->CreateContainer(*this);
}

}  // namespace Game::Shop
