/*
 * Keeps track of who intrudes and steers the guards by it. Trigger events and hits on guards lead
 * to IntruderAppear, which enters the intruder in both intrudersInArea and intrudersAlive and has
 * PerformAlarm set the guards on him. RefreshIntruders runs in each physics step and decides from
 * the two lists whether alarm and chase go on. Pool events tidy up on both sides: a returned
 * intruder leaves the lists, and a returned guard loses its hit listener.
 */
#include "city/guarded/RestrictedArea.h"

#include "city/respawn/ObjectRespawners.h"
#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "npc/controllers/BaseControllerNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/physics/Collider.h"

namespace Game::Code {
namespace {

using Type = Enemy::BaseNPC::NPCControllerType;

/// Removes one entry of that entity.
void RemoveOnce(std::vector<Ref<HitEntity>>& list, const SceneObject& entity) {
    // Compares scene objects, because the pool's event hands over an object and not an entity.
    // Entries that have become null are passed over.
    const auto found =
        std::ranges::find_if(list, [&](const Ref<HitEntity>& e) { return e && &e->Object() == &entity; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

void RestrictedArea::Describe(Fields<RestrictedArea>& fields) {
    fields.Add("OwnerFaction", &RestrictedArea::OwnerFaction);
    fields.Add("TriggerOnHostile", &RestrictedArea::TriggerOnHostile);
    fields.Add("SpecificTriggerFactions", &RestrictedArea::SpecificTriggerFactions);
    fields.Add("LinkedRespawners", &RestrictedArea::LinkedRespawners);
    fields.Watch("alarmed", &RestrictedArea::alarmed);
    fields.Watch("intrudersInArea", &RestrictedArea::intrudersInArea);
    fields.Watch("intrudersAlive", &RestrictedArea::intrudersAlive);
}

void RestrictedArea::OnCreated() {
    intrudersInArea.reserve(ExpectedIntruders);
    intrudersAlive.reserve(ExpectedIntruders);
    for (const Ref<ObjectRespawnerNPC>& respawner : LinkedRespawners) {
        // Listening to the respawner rather than to a guard covers each replacement that it spawns
        // later.
        if (respawner) respawner->OnObjectSpawnEvent.Add({this, &RestrictedArea::OnNpcSpawn});
    }
}

Ref<HitEntity> RestrictedArea::EntityOf(const Collider& collider) {
    // Looks only on the collider's own object, so a collider on a child without a HitEntity counts
    // as nobody.
    return collider.Object().Get<HitEntity>();
}

bool RestrictedArea::TriggeredBy(const HitEntity& intruder) const {
    // Either rule is enough: with TriggerOnHostile off, the listed factions still intrude.
    if (TriggerOnHostile &&
        FactionsManager::Instance()->GetRelations(intruder.Faction, OwnerFaction) == Relations::Hostile) {
        return true;
    }
    return std::ranges::find(SpecificTriggerFactions, intruder.Faction) != SpecificTriggerFactions.end();
}

// Someone who comes in twice is listed twice, and leaves each list once for each exit.
void RestrictedArea::IntruderAppear(Ref<HitEntity> intruderHE) {
    // Hits on guards come through here too, so an attacker whose faction does not trigger the area
    // raises nothing.
    if (!intruderHE || !TriggeredBy(*intruderHE)) return;
    intrudersInArea.push_back(intruderHE);
    intrudersAlive.push_back(intruderHE);
    // A pooled object can come back as someone else, so its entries must go before that. Each
    // appearance registers one call for the one entry it added to each list; where an exit has
    // already removed an entry, RemoveOnce finds nothing and changes nothing.
    PoolManager::Instance()->AddBeforeReturnEvent(intruderHE->Object(),
                                                  {this, [this](SceneObject& gone) { ForgetIntruder(gone); }});
    PerformAlarm(intruderHE);
}

void RestrictedArea::ForgetIntruder(SceneObject& intruder) {
    RemoveOnce(intrudersInArea, intruder);
    RemoveOnce(intrudersAlive, intruder);
}

void RestrictedArea::PerformAlarm(Ref<HitEntity> intruder) {
    ChangeGuards(true);
    for (const Ref<ObjectRespawnerNPC>& respawner : LinkedRespawners) {
        const Ref<SceneObject> guard = respawner ? respawner->GetControlledObject() : nullptr;
        if (!guard || IsDead(guard->Get<HitEntity>())) continue;
        const Ref<Enemy::HumanoidNPC> npc = guard->Get<Enemy::HumanoidNPC>();
        if (!npc) continue;
        // Set before the test for Smart, so that a guard who is already fighting learns of the
        // newest intruder too, though he keeps his controller.
        npc->LastDesturber = intruder;
        if (npc->CurrentControllerType() == Type::Smart) continue;
        if (const Ref<Enemy::BaseControllerNPC> waiting = npc->ChangeController(Type::Waiting)) {
            waiting->ChangeWaitState(WaitingType::FakeAiming);
        }
        // The guard stands aiming while he waits in this queue for his turn to fight.
        Traffic::TrafficManager::Instance()->EnrollSmartSlotQueue(npc);
    }
    // Keeps OnTriggerStay from repeating all this in every step while the alarm lasts.
    alarmed = true;
}

void RestrictedArea::ChangeGuards(bool guard) {
    for (const Ref<ObjectRespawnerNPC>& respawner : LinkedRespawners) {
        if (respawner) respawner->GuardNpc = guard;
    }
}

void RestrictedArea::AbortChase() {
    for (const Ref<ObjectRespawnerNPC>& respawner : LinkedRespawners) {
        const Ref<SceneObject> guard = respawner ? respawner->GetControlledObject() : nullptr;
        if (const Ref<Enemy::HumanoidNPC> npc = guard ? guard->Get<Enemy::HumanoidNPC>() : nullptr) {
            npc->ChangeController(Type::Simple);
        }
    }
}

// A quiet area sends its guards back to their calm behaviour in every step; while someone is inside the dead are
// swept out, and with everyone outside the alarm drops while the chase goes on.
void RestrictedArea::RefreshIntruders() {
    if (!ThereSomeAliveIntruders()) {
        AbortChase();
        AbortAlarm();
        return;
    }
    if (ThereSomeIntrudersInArea()) {
        // The result shows one step later: when the last intruder dies inside, he is swept out
        // now, and the next call finds intrudersAlive empty and calms the guards.
        std::erase_if(intrudersAlive, IsDead);
        std::erase_if(intrudersInArea, IsDead);
        return;
    }
    // With the alarm down, OnTriggerStay can raise it again for whoever is found inside.
    AbortAlarm();
}

void RestrictedArea::OnTriggerEnter(Collider& other) {
    IntruderAppear(EntityOf(other));
}

// The dead raise nothing, and whoever intrudes without being listed, one who turned hostile inside, counts as one
// who has just come in.
void RestrictedArea::OnTriggerStay(Collider& other) {
    if (alarmed) return;
    const Ref<HitEntity> entity = EntityOf(other);
    // IsDead is also true for a null entity, so it has to come before the dereference.
    if (IsDead(entity) || !TriggeredBy(*entity)) return;
    if (std::ranges::find(intrudersInArea, entity) == intrudersInArea.end()) {
        IntruderAppear(entity);
    } else {
        // He is listed already, and a second entry would need a second exit. The guards are set on
        // the last to come in, who may be someone else than this entity.
        PerformAlarm(LastIntruder());
    }
}

void RestrictedArea::OnTriggerExit(Collider& other) {
    const Ref<HitEntity> entity = EntityOf(other);
    // Only intrudersInArea loses him. He stays in intrudersAlive, which is what keeps the chase
    // going outside.
    if (entity && TriggeredBy(*entity)) RemoveOnce(intrudersInArea, entity->Object());
}

void RestrictedArea::OnNpcSpawn(Ref<SceneObject> go) {
    const Ref<Enemy::BaseStatusNPC> status = go->GetInChildren<Enemy::BaseStatusNPC>(Inactive::Include);
    if (!status) return;
    status->OnHitEvent.Add({this, &RestrictedArea::OnNpcGetHit});
    // Undoes the line above when the guard goes back to the pool. Otherwise a reused guard would
    // gather one more listener with each spawn, and a single hit would list the attacker several
    // times.
    PoolManager::Instance()->AddBeforeReturnEvent(go, {this, [this, status](SceneObject&) {
                                                           if (status)
                                                               status->OnHitEvent.Remove(this,
                                                                                         &RestrictedArea::OnNpcGetHit);
                                                       }});
}

}  // namespace Game::Code
