/*
 * Builds the registry of items once from the objects below this one, and answers lookups by id.
 */
#include "items/tree/ItemsManager.h"

namespace Game::Shop {

void ItemsManager::Init() {
    if (std::exchange(inited, true)) return;
    ReplaceInstance();
    AssembleGameitems();
}

void ItemsManager::AssembleGameitems() {
    items.Clear();
    for (const Ref<GameItem>& item : GetAllInChildren<GameItem>()) {
        // Added before Init, so that Init sees the final id. An item that could not be added is
        // still initialised.
        AddItem(*item);
        item->Init();
    }
}

bool ItemsManager::AddItem(GameItem& item) {
    // The first holder of an id keeps it; a later one takes its scene object's id, and keeps that
    // change even when it is then refused.
    if (items.Contains(item.ID)) item.ID = item.Object().Id();
    if (items.Contains(item.ID)) return false;
    items.Append(item.ID, item);
    return true;
}

Ref<GameItem> ItemsManager::GetItem(int id) const {
    const Ref<GameItem>* found = items.Find(id);
    return found ? *found : nullptr;
}

}  // namespace Game::Shop
