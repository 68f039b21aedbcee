#include "items/tree/GameItem.h"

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
    fields.Add("MaxAmount", &ShopVariables::MaxAmount);
    fields.Add("PerStackAmount", &ShopVariables::PerStackAmount);
    fields.Add("Description", &ShopVariables::Description);
    fields.Add("playerLvl", &ShopVariables::playerLvl);
    fields.Add("VipLvl", &ShopVariables::VipLvl);
}

void GameItem::Describe(Fields<GameItem>& fields) {
    fields.Add("ID", &GameItem::ID);
    fields.Add("Type", &GameItem::Type);
    fields.Add("ShopVariables", &GameItem::ShopVariables);
    fields.Add("DependentGameItems", &GameItem::DependentGameItems);
}

bool GameItem::IsFree() {
    return GetPrice() == 0 && ShopVariables.playerLvl == 1 && ShopVariables.VipLvl == 0 && DependentGameItems.empty();
}

void GameItemWeapon::Describe(Fields<GameItemWeapon>& fields) {
    fields.Extends<GameItem>();
    fields.Add("Weapon", &GameItemWeapon::Weapon);
}

void GameItemAmmo::Describe(Fields<GameItemAmmo>& fields) {
    fields.Extends<GameItem>();
    fields.Add("AmmoType", &GameItemAmmo::AmmoType);
}

void GameItemAmmo::Init() {
    AmmoManager::Instance()->CreateContainer(*this);
}

}  // namespace Game::Shop
