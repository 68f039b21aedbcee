/*
 * Registers the fields of wearable items and of abilities, and holds the rule for equipping an
 * ability. Skins and abilities refer to each other, so their descriptions sit together where both
 * types are complete.
 */
#include "items/tree/GameItemSkin.h"

#include "items/tree/GameItemAbility.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/manager/PlayerManager.h"

namespace Game::Shop {

void GameItemSkin::Describe(Fields<GameItemSkin>& fields) {
    fields.Extends<GameItem>();
    fields.Add("OccupiedSlots", &GameItemSkin::OccupiedSlots);
    fields.Add("RelatedAbilitys", &GameItemSkin::RelatedAbilitys);
    fields.Add("StatAttributes", &GameItemSkin::StatAttributes);
}

// Extending GameItemSkin brings in the slots, abilities and stats, and through it the fields of
// GameItem.
void GameItemAccessory::Describe(Fields<GameItemAccessory>& fields) {
    fields.Extends<GameItemSkin>();
    fields.Add("ModelPrefab", &GameItemAccessory::ModelPrefab);
}

void GameItemClothes::Describe(Fields<GameItemClothes>& fields) {
    fields.Extends<GameItemSkin>();
    fields.Add("SkinMaterials", &GameItemClothes::SkinMaterials);
    fields.Add("SkinMesh", &GameItemClothes::SkinMesh);
    fields.Add("RelatedAccesories", &GameItemClothes::RelatedAccesories);
    fields.Add("HideByDefault", &GameItemClothes::HideByDefault);
}

// An ability is not a skin, so it extends GameItem directly and has no slots or stat bonuses of
// its own.
void GameItemAbility::Describe(Fields<GameItemAbility>& fields) {
    fields.Extends<GameItem>();
    fields.Add("RelatedSkins", &GameItemAbility::RelatedSkins);
    fields.Add("IsActive", &GameItemAbility::IsActive);
}

// Depends only on which hero is being played, not on whether the ability is owned; a caller has to
// check that separately.
bool GameItemAbility::CanBeEquiped() const {
    return PlayerManager::Instance()->PlayerIsDefault();
}

}  // namespace Game::Shop
