#pragma once

#include <variant>

#include "items/tree/PreviewVariables.h"

namespace Platform {
class Sprite;
}

namespace Game::Shop {

enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,  ///< ammunition
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money,
};

/// How an item is shown and sold.
struct ShopVariables {
    bool isDivision = false;  ///< a category, whose entries are the items below it
    bool HideInShop = false;
    int price = 0;
    bool gemPrice = false;      ///< the price is in gems, and the item is kept in their ledger
    bool InstantEquip = false;  ///< equipped as soon as it is given
    std::string Name;
    Asset<Sprite> ItemIcon;
    int MaxAmount = 1;       ///< 0 for no limit
    int PerStackAmount = 1;  ///< gained each time that it is given
    std::string Description;
    int playerLvl = 1;
    int VipLvl = 0;

    static void Describe(Fields<ShopVariables>& fields);
};

class GameItem;

/// What an item is looked up by: a number or an enumeration's value, a template, or a pack's list of entries.
using ItemParameter = std::variant<int, Ref<SceneObject>, const std::vector<Ref<GameItem>>*>;
using ItemParameters = std::span<const ItemParameter>;

/// Anything that the player can own.
class GameItem : public Component {
public:
    int ID = 0;  ///< part of the save; never 0, which stands for an empty slot
    ItemsTypes Type = ItemsTypes::None;
    Shop::ShopVariables ShopVariables;
    Shop::PreviewVariables PreviewVariables;
    std::vector<Ref<GameItem>> DependentGameItems;  ///< all must be owned before it can be bought

    static void Describe(Fields<GameItem>& fields);

    /// Once, when the registry is built.
    virtual void Init() {}
    /// Each time that it has been given.
    virtual void OnBuy() {}
    /// Less the day's discount.
    virtual int GetPrice();

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    virtual bool BoughtAlready() const;
    /// Whether another stack would stay below the limit.
    virtual bool CanBuyOneMore() const;
    bool NeedBuyDependentGameItems() const;
    virtual bool SameParametrWithOther(ItemParameters) const { return false; }

    /// Every profile is given the free items.
    bool IsFree();

protected:
    static bool FirstIs(ItemParameters parametrs, const ItemParameter& own) {
        return !parametrs.empty() && parametrs.front() == own;
    }
};

}  // namespace Game::Shop
