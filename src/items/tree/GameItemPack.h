#pragma once

#include "items/tree/GameItem.h"

namespace Game::Shop {

/// A pack's own discount, in percent; but sale0 is none.
enum class Sales { sale0 = 1, sale10 = 10, sale20 = 20, sale30 = 30 };

/// Several items sold as one. Without a price of its own, it costs what they do.
class GameItemPack : public GameItem {
public:
    Sales Sale = Sales::sale0;
    std::vector<Ref<GameItem>> PackedItems;
    bool DeductBoughtItems = false;  ///< what is owned, and can be had no more, is not charged for

    static void Describe(Fields<GameItemPack>& fields);

    bool BoughtAlready() const override;
    bool CanBuyOneMore() const override;
    bool SameParametrWithOther(ItemParameters parametrs) const override { return FirstIs(parametrs, &PackedItems); }
    int GetPrice() override;
};

class SkinsPack final : public GameItemPack {};

}  // namespace Game::Shop
