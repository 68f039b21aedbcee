#pragma once

#include "player/entity/HitEntity.h"

namespace Game::GlobalComponent {
class ObjectRespawnerNPC;
}

namespace Game::Code {

/// A faction's yard or base, whose guards are kept by respawners. An intruder who comes in, or anyone of the
/// intruding factions who hits a guard, raises the alarm: the guards take him for their disturber, stand aiming and
/// queue to fight. While intruders live the chase goes on; once none is left alive the guards calm down.
class RestrictedArea final : public Component {
public:
    static constexpr int ExpectedIntruders = 20;

    Faction OwnerFaction = Faction::NoneFaction;
    bool TriggerOnHostile = false;                 ///< whoever is hostile to the owner intrudes
    std::vector<Faction> SpecificTriggerFactions;  ///< these always intrude
    std::vector<Ref<ObjectRespawnerNPC>> LinkedRespawners;

    static void Describe(Fields<RestrictedArea>& fields);

    /// The latest to come in, or none.
    Ref<HitEntity> LastIntruder() const { return intrudersInArea.empty() ? nullptr : intrudersInArea.back(); }
    bool TriggeredBy(const HitEntity& intruder) const;

    void IntruderAppear(Ref<HitEntity> intruderHE);
    void PerformAlarm(Ref<HitEntity> intruder);
    void AbortAlarm() { alarmed = false; }
    /// Every guard goes back to its calm behaviour.
    void AbortChase();
    void ChangeGuards(bool guard);
    void RefreshIntruders();
    bool ThereSomeAliveIntruders() const { return !intrudersAlive.empty(); }
    bool ThereSomeIntrudersInArea() const { return !intrudersInArea.empty(); }

    void OnNpcSpawn(Ref<SceneObject> go);
    void OnNpcGetHit(Ref<HitEntity> disturber) { IntruderAppear(disturber); }

private:
    static Ref<HitEntity> EntityOf(const Collider& collider);
    static bool IsDead(const Ref<HitEntity>& entity) { return !entity || entity->Dead; }

    void OnCreated() override;
    void OnPhysicsStep() override { RefreshIntruders(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ForgetIntruder(SceneObject& intruder);

    std::vector<Ref<HitEntity>> intrudersInArea;  ///< one entry for each time in
    std::vector<Ref<HitEntity>> intrudersAlive;   ///< met and not yet found dead
    bool alarmed = false;
};

}  // namespace Game::Code
