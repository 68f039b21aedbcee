#pragma once

#include "foundation/Single.h"
#include "items/tree/GameItem.h"
#include "platform/core/OrderedMap.h"

namespace Game::Shop {

/// Finds the items below it by their ids.
class ItemsManager final : public Component, public Single<ItemsManager, IfMissing::Search> {
public:
    /// Only the first call does anything.
    void Init();

    /// In the order of the tree.
    const OrderedMap<int, Ref<GameItem>>& Items() const { return items; }
    /// None for an unknown id.
    Ref<GameItem> GetItem(int id) const;
    /// An item whose id is taken gets another, for this run only. False if that is taken too.
    bool AddItem(GameItem& item);

private:
    void OnCreated() override { ReplaceInstance(); }
    void AssembleGameitems();

    OrderedMap<int, Ref<GameItem>> items;
    bool inited = false;
};

}  // namespace Game::Shop
