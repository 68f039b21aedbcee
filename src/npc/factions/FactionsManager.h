#pragma once

#include "foundation/Single.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "npc/factions/PlayerRelations.h"
#include "platform/ui/Slider.h"
#include "player/entity/HitEntity.h"

namespace Game {

/// Who is whose friend, and how badly the police want the player.
class FactionsManager final : public Component, public Single<FactionsManager> {
public:
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20;          ///< s after a crime before the police cool down
    static constexpr float PoliceRelationWarmingValue = 0.5f;  ///< points a second, from then on

    std::vector<PlayerRelations> PlayerDefaultRelations;
    std::vector<NpcRelations> NpcRelationsList;
    Ref<Slider> CopRelationSlider;     ///< optional: the wanted stars
    Ref<Slider> CopRelationSubSlider;  ///< optional: the points behind them

    static void Describe(Fields<FactionsManager>& fields);

    /// The game's one test of friend or foe.
    Relations GetRelations(Faction entityFaction, Faction targetFaction);

    Relations GetPlayerRelations(Faction faction) { return FindPlayerRelations(faction).CurrentRelations(); }
    float GetPlayerRelationsValue(Faction faction) { return FindPlayerRelations(faction).RelationValue; }
    /// -1 where hostility begins, and 1 where friendship does.
    float GetPlayerRelationNormalized(Faction faction) {
        return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
    }

    void ChangePlayerRelations(Faction faction, float value);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    // The same for each friend of a faction, but not for that faction itself.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);

    void CommitedACrime();
    /// A crime if the victim is a friend of the police, and only once in the victim's life.
    void PlayerAttackHuman(HitEntity& victim);

    /// The police and the civilians are left out: they start every game afresh.
    void SavePlayerRelations() const;
    /// The stored relations only: those in play stay as they are.
    static void ClearPlayerRelations();

private:
    void OnCreated() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();

    PlayerRelations& FindPlayerRelations(Faction faction);
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    void ForEachFriendOf(Faction rootFaction, FunctionRef<void(Faction)> visit) const;
    void ChangePoliceAndFriends(float amount);
    void ForgetVictim(SceneObject& pooled);
    void UpdateCopRelationSlider();
    void LoadPlayerRelations();
    void LoadDefaultFactionsValues();

    std::vector<PlayerRelations> playerRelationsList;
    std::vector<Ref<HitEntity>> victimsList;
    SlowUpdateProc slowUpdateProc{this, &FactionsManager::SlowUpdate, 1};
    float lastCrimeTime = 0;
};

}  // namespace Game
