/*
 * Ends a vehicle's life in two stages. OnDieAction settles the driver's death, then, when a wreck,
 * an explosion and a root are all set, puts the first two in the vehicle's place and hands over to
 * DeInitOnExplosion. That empties the vehicle, throws out a hero and sends the root to the pool.
 * The root comes last because the wreck and the blast take their places from it.
 */
#include "vehicles/status/VehicleStatus.h"
#include "foundation/pool/PoolManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/status/DestroyedCar.h"
#include "weapons/explosions/Explosion.h"

namespace Game::Vehicle {

void VehicleStatus::OnDieAction(bool notDie) {
    if (notDie) return;
    if (const Ref<Enemy::DriverStatus> driver = GetVehicleDriver()) {
        // The driver gets the vehicle's last attacker before he dies, so his death is laid to
        // whoever destroyed the vehicle.
        driver->LastHitOwner = LastHitOwner;
        if (LastHitOwner.As<Character::Player>()) FactionsManager::Instance()->CommitedACrime();
        driver->Die(LastHitOwner);
    }
    HitEntity::OnDie();
    // Without both, it stays where it died, dead, until it is sent home.
    if (!DestroyReplace || !Explosion || !rootObject) return;

    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<SceneObject> wreck =
        pool->GetFromPool(DestroyReplace, rootObject->Position() + DestroyOffset, rootObject->Rotation());
    if (const Ref<RigidBody> body = wreck->Get<RigidBody>()) {
        body->AddForce({0, DeadVelocity, 0});
        body->AddForce(LastHitVector * LastDamage);
        body->AddTorque({Random.Range(-DeadVelocity, DeadVelocity), Random.Range(-DeadVelocity, DeadVelocity),
                         Random.Range(-DeadVelocity, DeadVelocity)});
    }
    destroyedObject = wreck;
    // Either way the wreck gets ReplacementDestroyTime, through its own component if it has one
    // and straight from the pool otherwise.
    if (const Ref<DestroyedCar> pieces = wreck->Get<DestroyedCar>()) {
        pieces->Init();
        pieces->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pool->ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }

    const Ref<Effects::Explosion> blast = pool->GetFromPool(Explosion, rootObject->Position());
    // The wreck has to exist before the blast starts, since it is one of the two objects named to
    // be spared.
    const Ref<SceneObject> spared[] = {wreck, Object()};
    blast->Init(LastHitOwner, spared);

    DeInitOnExplosion();
}

void VehicleStatus::DeInitOnExplosion() {
    const Ref<SceneObject> root = rootObject;
    if (!root) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    rootDrivableVehicle->GetOut();
    rootDrivableVehicle->DeInit();
    if (const Ref<CarSpecific> details = root->GetInChildren<CarSpecific>()) pool->ReturnToPool(details);

    // A hero at the wheel is thrown out beside it, dead.
    if (const Ref<Character::Player> player = root->GetInChildren<Character::Player>()) {
        const Vec3 aside = -root->Right();
        // He leaves the hierarchy before the root is returned; still a child, he would go into the
        // pool with it.
        player->Object().SetParent(nullptr);
        player->Object().SetPosition(player->Position() + aside);
        player->Die();
        if (!player->IsTransformer) {
            // The ragdoll is asked for only after Die, and there may be none.
            if (const Ref<SceneObject> ragdoll = player->CurrentRagdoll()) {
                for (const Ref<RigidBody>& part : ragdoll->GetAllInChildren<RigidBody>()) {
                    part->AddForce(aside * CorpseVelocityPower);
                }
            }
        }
        // On foot again, he is offered vehicles as anyone walking is.
        if (const Ref<Character::PlayerInteractionsManager> interactions =
                Character::PlayerInteractionsManager::Instance())
            interactions->ResetGetInOutButtons();
    }
    pool->ReturnToPool(root);
}

}  // namespace Game::Vehicle
