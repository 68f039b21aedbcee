/*
 * Resets the player's progress by clearing named keys one at a time, so a key that is neither
 * named here nor cleared by the managers keeps its value. Three enumerations supply keys through
 * their members, and the managers called afterwards are left to clear their own records.
 */
#include "foundation/profile/BaseProfile.h"
#include "items/pickups/PickUpManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/StatsList.h"
#include "items/shop/PlayerStoreProfile.h"
#include "items/shop/ShopManager.h"
#include "missions/quests/QwestProfile.h"
#include "missions/training/TrainingManager.h"
#include "npc/factions/FactionsManager.h"
#include "weapons/WeaponNameList.h"

namespace Game {
namespace {

// A member's name is its key, so after a member is renamed the value under the old name is no
// longer cleared.
template <class Keys>
void ClearEachMemberOf() {
    for (const EnumMember& member : EnumMembers<Keys>()) BaseProfile::ClearValue(member.Name);
}

}  // namespace

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    ClearEachMemberOf<StatsList>();
    ClearEachMemberOf<Weapons::WeaponNameList>();
    ClearEachMemberOf<Qwest::QwestProfileList>();
    ClearValue("SkipTraining");

    TrainingManager::ClearCompletedTrainingsInfo();
    Shop::ShopManager::ClearBoughtItems(/*coinsOnly=*/false);
    Shop::PlayerStoreProfile::ClearLoadout();
    FactionsManager::ClearPlayerRelations();
    PlayerInfoManager::ClearPlayerInfo();
    PickUpManager::ResetUniquePickups();
}

}  // namespace Game
