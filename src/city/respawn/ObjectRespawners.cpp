/*
 * Tells when a held entity counts as killed, gives a newly spawned person its starting behaviour,
 * and turns a RespawnedObjectType into the matching component. The base class calls
 * NewControlledObjectSpawn just after taking an object from the pool and ObjectDestroyedCondition
 * before one goes back, where true starts the wait of RespawnTime.
 */
#include "city/respawn/ObjectRespawners.h"

#include "npc/controllers/BaseControllerNPC.h"
#include "npc/registry/EntityManager.h"
#include "npc/root/ActionType.h"
#include "npc/root/BaseNPC.h"

namespace Game::GlobalComponent {

bool ObjectRespawnerEnity::ObjectDestroyedCondition(SceneObject& go) {
    const Ref<HitEntity> entity = go.Get<HitEntity>();
    // An object without a HitEntity is never counted as lost, so its return does not start the
    // wait.
    return entity && EntityManager::Instance()->EntityWasKilled(*entity);
}

void ObjectRespawnerNPC::Describe(Fields<ObjectRespawnerNPC>& fields) {
    fields.Extends<ObjectRespawnerEnity>();
    fields.Add("GuardNpc", &ObjectRespawnerNPC::GuardNpc);
}

void ObjectRespawnerNPC::NewControlledObjectSpawn(SceneObject& go) {
    using Type = Enemy::BaseNPC::NPCControllerType;
    const Ref<Enemy::BaseNPC> npc = go.Get<Enemy::BaseNPC>();
    if (!npc) return;
    // A pooled person may come back from an earlier use in another behaviour, so both the quiet
    // type and the current controller are set at each spawn.
    npc->QuietControllerType = Type::Simple;
    npc->ChangeController(Type::Simple);
    // Only a waiting controller has poses, so a refused change leaves the guard as it was.
    if (GuardNpc) {
        if (const Ref<Enemy::BaseControllerNPC> waiting = npc->ChangeController(Type::Waiting)) {
            waiting->ChangeWaitState(WaitingType::FakeAiming);
        }
    }
}

ObjectRespawnerBase& RespawnerSetupHelper::AddRespawnerOnObject(SceneObject& respawnerObject,
                                                                RespawnedObjectType respawnerType) {
    switch (respawnerType) {
        case RespawnedObjectType::EntityNPC: return respawnerObject.Add<ObjectRespawnerNPC>();
        case RespawnedObjectType::RecoverablePickup: return respawnerObject.Add<ObjectRespawnerPickup>();
        case RespawnedObjectType::Entity: return respawnerObject.Add<ObjectRespawnerEnity>();
        case RespawnedObjectType::None: break;
    }
    // None ends here, as does a value outside the enum.
    throw Error("Can't add respawner for this object");
}

}  // namespace Game::GlobalComponent
