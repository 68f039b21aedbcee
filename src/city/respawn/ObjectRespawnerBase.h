#pragma once

#include "foundation/Game.h"

namespace Game::GlobalComponent {

enum class RespawnedObjectType { None = -1, Entity, RecoverablePickup, EntityNPC };

/// Keeps one pooled object at its own place in the city. The stash enables it whenever the player comes near, and only
/// then does it bring its object back: when it holds none and the last one was lost long enough ago. There is no
/// timer, so what is killed or taken while the player stays near comes back only on a later visit.
class ObjectRespawnerBase : public Component {
public:
    Ref<SceneObject> ObjectPrefab;
    float RespawnTime = 60;  ///< s between a loss and the next spawn
    /// With each new object.
    Event<Ref<SceneObject>> OnObjectSpawnEvent;

    static void Describe(Fields<ObjectRespawnerBase>& fields);

    virtual RespawnedObjectType GetRespawnedObjectType() const = 0;
    Ref<SceneObject> GetControlledObject() const { return ControlledObject; }

    /// A new template, due at once. With `instantReturn` the object held now goes back at once; without, it stays,
    /// and the new template is used once it is gone.
    void SetNewObject(Ref<SceneObject> newObject, bool instantReturn);

protected:
    /// Whether the object that is going back was destroyed or taken, rather than put away.
    virtual bool ObjectDestroyedCondition(SceneObject& go) = 0;
    virtual void NewControlledObjectSpawn(SceneObject& /*go*/) {}

    void OnCreated() override;
    void OnEnabled() override;

private:
    void AwakeOnce();
    void OnControlledObjectReturn(SceneObject& go);

    Ref<SceneObject> ControlledObject;
    float LostControllTime = 0;  ///< s of game time
    bool awaked = false;
};

}  // namespace Game::GlobalComponent
