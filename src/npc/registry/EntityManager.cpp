/*
 * Keeps the lists of the living, the players and the killed, and sends out alarms. Register puts
 * an entity among the living and takes it off the killed; OnDeath does the reverse. The searches
 * and clearances walk the living in order of entry and pass over inactive ones, since pooled
 * entities stay listed. OverallAlarm limits how often a disturber is heard and then leaves the
 * choice of listeners to AlarmAround.
 */
#include "npc/registry/EntityManager.h"

#include "foundation/pool/PoolManager.h"
#include "items/progress/LevelManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game {

void EntityManager::Include(Entities& entities, HitEntity& entity) {
    std::erase(entities, nullptr);
    // Registering twice keeps the first place, so the order of entry holds.
    if (!std::ranges::count(entities, Ref(&entity))) entities.emplace_back(entity);
}

void EntityManager::Register(HitEntity& enemy) {
    Include(enemies, enemy);
    // An entity that comes back from a pool is alive again, whatever happened to it before.
    std::erase(killedEntities, &enemy);
}

void EntityManager::RegisterPlayer(HitEntity& player) {
    Include(players, player);
}

Ref<HitEntity> EntityManager::Player() const {
    const auto found = std::ranges::find_if(players, [](const Ref<HitEntity>& player) {
        const Ref<Human> human = player.As<Human>();
        return human && !human->Remote;
    });
    return found == players.end() ? nullptr : *found;
}

void EntityManager::OnDeath(HitEntity& enemy) {
    const Ref<HitEntity> killer = enemy.LastHitOwner;
    const Ref<PlayerManager> heroes = PlayerManager::IfAny();
    if (killer && heroes && killer.As<Character::Player>() == heroes->Player()) {
        // A friend's death brings no experience, though the event is still raised.
        if (FactionsManager::Instance()->GetRelations(killer->Faction, enemy.Faction) != Relations::Friendly) {
            LevelManager::Instance()->AddExperience(TruncateToInt(enemy.ExperienceForAKill), /*useVIPmult=*/true);
        }
        PlayerKillEvent(enemy);
    }
    Include(killedEntities, enemy);
    std::erase(enemies, &enemy);
}

bool EntityManager::EntityWasKilled(const HitEntity& entity) const {
    return std::find(killedEntities.begin(), killedEntities.end(), &entity) != killedEntities.end();
}

Ref<HitEntity> EntityManager::Find(Vec3 pos, float radius, std::string_view ignoreTag) const {
    Ref<HitEntity> nearest;
    // Squared lengths spare the roots. With a radius of 5 the bound is 25, and an entity exactly 5
    // away is not found; of two equally near, the earlier entry wins.
    float shortest = radius * radius;
    for (const Ref<HitEntity>& entity : enemies) {
        if (!entity || !entity->Object().IsActive() || entity->Object().Tag() == ignoreTag) continue;
        const float distance = LengthSquared(entity->Position() - pos);
        if (distance < shortest) {
            shortest = distance;
            nearest = entity;
        }
    }
    return nearest;
}

bool EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range) {
    if (!disturber) return false;
    std::erase_if(overallCallers, [](const auto& caller) { return !caller.first; });
    const auto last =
        std::ranges::find_if(overallCallers, [&](const auto& caller) { return caller.first == disturber; });
    if (last == overallCallers.end()) {
        overallCallers.emplace_back(disturber, Time::Now());
        // Without this, a reused object could inherit the wait of whoever used it last.
        PoolManager::Instance()->AddBeforeReturnEvent(disturber, {this, &EntityManager::ForgetCaller});
    } else {
        // After an alarm at 10 s, one at 11.5 s is refused and one at 12 s goes through. A refusal
        // leaves the stored time alone, so repeated calls do not lengthen the wait.
        if (Time::Now() < last->second + CallOverallReloadTime) return false;
        last->second = Time::Now();
    }
    AlarmAround(*disturber, victim, position, range);
    return true;
}

void EntityManager::SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) {
    if (!disturber || !victim) return;
    if (const Ref<Enemy::BaseStatusNPC> npc = victim.As<Enemy::BaseStatusNPC>()) npc->OnStatusAlarm(disturber);
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    // A copy, since each return takes it out of the book's walks.
    const Entities around = enemies;
    for (const Ref<HitEntity>& entity : around) {
        if (!entity || !entity->Object().IsActive() || Distance(entity->Position(), point) > radius) continue;
        if (entity.As<Enemy::BaseStatusNPC>()) {
            PoolManager::Instance()->ReturnToPool(entity);
        } else if (const Ref<Vehicle::VehicleStatus> vehicle = entity.As<Vehicle::VehicleStatus>()) {
            // The health is a child of the vehicle, which goes home whole.
            if (const Ref<SceneObject> parent = vehicle->Object().Parent())
                PoolManager::Instance()->ReturnToPool(parent);
        }
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

// Compared by object, since the pool gives the object and not the entity.
void EntityManager::ForgetCaller(SceneObject& pooled) {
    std::erase_if(overallCallers,
                  [&](const auto& caller) { return caller.first && &caller.first->Object() == &pooled; });
}

}  // namespace Game
