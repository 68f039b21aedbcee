// How those around an attack come to hear of it.

#include "npc/registry/EntityManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/manager/PlayerManager.h"

namespace Game {

using Enemy::BaseStatusNPC;

std::vector<Ref<BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                                  bool onPlayerSignlineOnly) const {
    std::vector<Ref<BaseStatusNPC>> found;
    // None when sight does not matter, which lets everyone past the check below.
    const Ref<PlayerManager> players = onPlayerSignlineOnly ? PlayerManager::Instance() : nullptr;
    for (const Ref<HitEntity>& entity : enemies) {
        const Ref<BaseStatusNPC> npc = entity.As<BaseStatusNPC>();
        // The book holds vehicles and other entities too; those that are no NPC drop out here.
        if (!npc || !npc->Object().IsActive() || npc->Faction == Faction::Player) continue;
        if (Distance(npc->Position(), aroundPosition) > radius) continue;
        if (players && !players->OnPlayerSignline(*npc, radius)) continue;
        found.push_back(npc);
    }
    return found;
}

// Walks a list of its own, so an alarm that changes the book does not disturb the loop.
void EntityManager::AlarmAround(HitEntity& disturber, Ref<HitEntity> victim, Vec3 position, float range) {
    const Ref<FactionsManager> factions = FactionsManager::Instance();
    for (const Ref<BaseStatusNPC>& npc : FindAllClosestNPCs(position, range, true)) {
        if (!npc || &npc->Object() == &disturber.Object()) continue;
        const Ref<Enemy::BaseNPC> root = npc->Npc();
        // An NPC without a root or links counts as no coward, but a police officer hears of the
        // attack all the same.
        const bool coward =
            root && root->SpecificNpcLinks && root->SpecificNpcLinks->SmartActionType == ActionType::Coward;
        if (coward || npc->Faction == Faction::Police) npc->OnStatusAlarm(disturber);
        // Separate from the test above, for friends of whatever temper; without a victim only that
        // first test counts.
        if (victim && &npc->Object() != &victim->Object() &&
            factions->GetRelations(npc->Faction, victim->Faction) == Relations::Friendly) {
            npc->OnStatusAlarm(disturber);
        }
    }
}

}  // namespace Game
