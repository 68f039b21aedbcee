#pragma once

#include "foundation/Single.h"
#include "player/entity/HitEntity.h"

namespace Game::Enemy {
class BaseStatusNPC;
class RagdollStatus;
}  // namespace Game::Enemy

namespace Game {

/// The book of everything that can be hurt: who lives, who was killed, and who has last raised an alarm. It outlives
/// scenes, and entities stay in it while they are in a pool.
class EntityManager final : public MadeOnFirstUse<EntityManager> {
public:
    static constexpr float CallOverallReloadTime = 2;  ///< s between two alarms of one disturber

    /// With the victim, friend or foe.
    Event<HitEntity&> PlayerKillEvent;

    void Register(HitEntity& enemy);
    void RegisterPlayer(HitEntity& player);
    /// The first registered player who is a human under the player's control, if any.
    Ref<HitEntity> Player() const;

    // Knocked-down bodies that may still get up.
    void RegisterLivingRagdoll(Enemy::RagdollStatus& ragdoll);
    void UnregisterRagdoll(Enemy::RagdollStatus& ragdoll);

    /// Clears an area for the hero to wake in: the people in it go back to their pool, and the bodies that lie there
    /// die.
    void ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius);
    /// Each dies where it lies, a moment later; but never the hero's own.
    void ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius);

    /// Books a death, and gives the player his experience for it.
    void OnDeath(HitEntity& enemy);
    /// And has not been registered again since.
    bool EntityWasKilled(const HitEntity& entity) const;

    /// The nearest active entity within the radius, if any, whose object has not that tag.
    Ref<HitEntity> Find(Vec3 pos, float radius, std::string_view ignoreTag) const;

    /// Tells those around of an attack whom the hero can see: every coward and police officer, and each friend of the
    /// victim, so that a coward who is the victim's friend hears it twice. Returns whether it did: a disturber is heard
    /// only every so often.
    bool OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range);
    /// Tells the victim alone, if it is a person.
    static void SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim);
    /// The NPCs within the radius that are not on the player's side, in the order of entry; with
    /// `onPlayerSignlineOnly`, only those that the player can see.
    std::vector<Ref<Enemy::BaseStatusNPC>> FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                              bool onPlayerSignlineOnly) const;

private:
    /// In the order of entry, which decides who is found and alarmed first.
    using Entities = std::vector<Ref<HitEntity>>;

    static void Include(Entities& entities, HitEntity& entity);
    void ForgetCaller(SceneObject& pooled);
    /// Cowards and the police hear of every attack in sight, and everyone of an attack on a friend.
    void AlarmAround(HitEntity& disturber, Ref<HitEntity> victim, Vec3 position, float range);

    Entities enemies;
    Entities players;
    Entities killedEntities;
    std::vector<Ref<Enemy::RagdollStatus>> livingRagdolls;
    /// When each disturber last raised the alarm.
    std::vector<std::pair<Ref<HitEntity>, float>> overallCallers;
};

}  // namespace Game
