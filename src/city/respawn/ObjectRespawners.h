#pragma once

#include "city/respawn/ObjectRespawnerBase.h"

namespace Game::GlobalComponent {

/// Keeps something that can be destroyed: it is lost when it was killed.
class ObjectRespawnerEnity : public ObjectRespawnerBase {
public:
    static void Describe(Fields<ObjectRespawnerEnity>& fields) { fields.Extends<ObjectRespawnerBase>(); }
    RespawnedObjectType GetRespawnedObjectType() const override { return RespawnedObjectType::Entity; }

protected:
    bool ObjectDestroyedCondition(SceneObject& go) override;
};

/// Keeps a person in place: it starts calm and, as a guard, stands aiming.
class ObjectRespawnerNPC final : public ObjectRespawnerEnity {
public:
    bool GuardNpc = false;

    static void Describe(Fields<ObjectRespawnerNPC>& fields);
    RespawnedObjectType GetRespawnedObjectType() const override { return RespawnedObjectType::EntityNPC; }

protected:
    void NewControlledObjectSpawn(SceneObject& go) override;
};

/// Keeps a pickup that comes back: it is lost when the player took it.
class ObjectRespawnerPickup final : public ObjectRespawnerBase {
public:
    static void Describe(Fields<ObjectRespawnerPickup>& fields) { fields.Extends<ObjectRespawnerBase>(); }
    RespawnedObjectType GetRespawnedObjectType() const override { return RespawnedObjectType::RecoverablePickup; }

protected:
    bool ObjectDestroyedCondition(SceneObject& go) override;
};

/// For authoring.
class RespawnerSetupHelper {
public:
    /// The respawner of that kind, added to the object.
    static ObjectRespawnerBase& AddRespawnerOnObject(SceneObject& respawnerObject, RespawnedObjectType respawnerType);
};

}  // namespace Game::GlobalComponent
