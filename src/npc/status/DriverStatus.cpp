/*
 * Fills a pooled seat from whoever takes the wheel and routes hits to the right health. Init must
 * run for each new driver, as it decides between the hero and a city driver, and OnHit and OnDie
 * follow that choice. Hits on the hero go to his own script, the others to the seat's own health.
 */
#include "npc/status/DriverStatus.h"

#include "foundation/pool/PoolManager.h"
#include "npc/factions/FactionsManager.h"
#include "player/body/Player.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/driver/DummyDriver.h"

namespace Game::Enemy {

void DriverStatus::Describe(Fields<DriverStatus>& fields) {
    fields.Extends<HitEntity>();
    fields.Watch("IsPlayer", &DriverStatus::IsPlayer);
    fields.Watch("InArmoredVehicle", &DriverStatus::inArmoredVehicle);
}

void DriverStatus::Init(SceneObject& driver, bool vulnerable) {
    Initialization(true);
    inArmoredVehicle = !vulnerable;
    Dead = false;
    playerScript = driver.Get<Character::Player>();
    // Cleared because the seat is reused: a city driver left from an earlier use would otherwise
    // be told of the hero's death in OnDie.
    dummyDriver = nullptr;
    if (!playerScript) return TakeFromSeatedDriver(driver);
    Health->Setup(playerScript->Health->Current, playerScript->Health->Max);
    Defence->Set(*playerScript->Defence);
    Faction = playerScript->Faction;
}

void DriverStatus::OnHit(const Hit& hit) {
    const bool robotAtTheWheel = playerScript && playerScript->IsTransformer;
    // Armour does not shield a hero who is a robot. Hits stopped here are not reported as attacks
    // by the player either.
    if (inArmoredVehicle && hit.Type != DamageType::Instant && !robotAtTheWheel) return;
    if (hit.Owner && hit.Owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(*this);
    if (!playerScript) return HitEntity::OnHit(hit);
    Hit passed = hit;
    passed.IsCritical = false;
    // Read before the hit, which may kill him: the fatal hit still raises the event, later ones do
    // not.
    const bool wasDead = playerScript->Dead;
    playerScript->OnHit(passed);
    // The hero's own health takes the hit, and the vehicle hears of it as of any hit on its driver.
    if (!wasDead) DamageEvent(playerScript->LastDamage, hit.Owner);
}

void DriverStatus::OnDie() {
    HitEntity::OnDie();
    if (IsPlayer()) {
        if (const Ref<Character::PlayerInteractionsManager> interactions =
                Character::PlayerInteractionsManager::Instance()) {
            interactions->DieInCar();
        }
    }
    if (dummyDriver) dummyDriver->DriverDie();
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(Object()));
}

}  // namespace Game::Enemy
