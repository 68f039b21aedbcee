#include "city/respawn/ObjectRespawnerBase.h"

#include "foundation/pool/PoolManager.h"

namespace Game::GlobalComponent {

void ObjectRespawnerBase::Describe(Fields<ObjectRespawnerBase>& fields) {
    fields.Add("ObjectPrefab", &ObjectRespawnerBase::ObjectPrefab);
    fields.Add("RespawnTime", &ObjectRespawnerBase::RespawnTime, AtLeast(0));
    fields.Watch("ControlledObject", &ObjectRespawnerBase::ControlledObject);
    fields.Watch("LostControllTime", &ObjectRespawnerBase::LostControllTime);
}

void ObjectRespawnerBase::OnCreated() {
    AwakeOnce();
}

// The child, if any, is the preview that the authoring tool left. The first enabling spawns at once: as lost for ever,
// rather than RespawnTime ago, since a float time set back by a minute and brought forward again often lands just
// after now, and the first visit would then find nothing.
void ObjectRespawnerBase::AwakeOnce() {
    if (std::exchange(awaked, true)) return;
    if (Object().ChildCount() > 0) {
        SceneObject& preview = Object().Child(0);
        preview.SetActive(false);
        preview.Destroy();
    }
    LostControllTime = -Infinity;
}

void ObjectRespawnerBase::OnEnabled() {
    AwakeOnce();
    if (!ControlledObject && ObjectPrefab && Time::Now() >= LostControllTime + RespawnTime) {
        PoolManager& pool = *PoolManager::Instance();
        const Ref<SceneObject> spawned = pool.GetFromPool(ObjectPrefab, Position(), Rotation());
        ControlledObject = spawned;
        NewControlledObjectSpawn(*spawned);
        OnObjectSpawnEvent(spawned);
        pool.AddBeforeReturnEvent(spawned, {this, &ObjectRespawnerBase::OnControlledObjectReturn});
    }
    if (ControlledObject) {
        ControlledObject->SetParent(nullptr);
        ControlledObject->SetActive(true);
    }
}

// Whatever the road by which it leaves, it is no longer held.
void ObjectRespawnerBase::OnControlledObjectReturn(SceneObject& go) {
    if (ObjectDestroyedCondition(go)) LostControllTime = Time::Now();
    ControlledObject = nullptr;
}

void ObjectRespawnerBase::SetNewObject(Ref<SceneObject> newObject, bool instantReturn) {
    if (!newObject) return;
    if (ControlledObject && instantReturn) PoolManager::Instance()->ReturnToPool(ControlledObject);
    ObjectPrefab = newObject;
    LostControllTime = Time::Now() - 2 * RespawnTime;
    if (IsLive()) OnEnabled();
}

}  // namespace Game::GlobalComponent
