/*
 * Finds the respawners of a scene and adds or removes the previews under them, through three
 * methods that Describe offers by name. They work on Holders, so FindRespawners or a list filled
 * by hand comes first. SetUp adds copies without removing earlier ones, so Clear belongs between
 * two runs of it.
 */
#include "city/respawn/RespawnerSetuper.h"

#include "city/respawn/ObjectRespawnerBase.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Search.h"

namespace Game::GlobalComponent {

void RespawnerSetuper::Describe(Fields<RespawnerSetuper>& fields) {
    fields.Add("Prefab", &RespawnerSetuper::Prefab);
    fields.Add("Holders", &RespawnerSetuper::Holders);
    fields.Method("FindRespawners", &RespawnerSetuper::FindRespawnersResolver);
    fields.Method("SetUp", &RespawnerSetuper::SetUpResolver);
    fields.Method("Clear", &RespawnerSetuper::ClearResolver);
}

void RespawnerSetuper::FindRespawnersResolver() {
    // Starts from nothing, so holders added by hand are dropped and a second search makes no
    // duplicates.
    Holders.clear();
    for (const Ref<ObjectRespawnerBase>& respawner : FindAllInScene<ObjectRespawnerBase>(Inactive::Include)) {
        Holders.emplace_back(respawner->Object());
    }
}

// The copy stays inactive, so that nothing of what it will be runs in the preview.
void RespawnerSetuper::SetUpResolver() {
    for (const Ref<SceneObject>& holder : Holders) {
        if (!holder) continue;
        const Ref<ObjectRespawnerBase> respawner = holder->Get<ObjectRespawnerBase>();
        // The respawner's own template wins over Prefab. A holder without a respawner shows Prefab
        // too, and with neither template it is skipped.
        const Ref<SceneObject> prefab = respawner && respawner->ObjectPrefab ? respawner->ObjectPrefab : Prefab;
        if (!prefab) continue;
        Instantiate(*prefab, {.Parent = holder, .At = holder->WorldPose(), .Active = false});
    }
}

void RespawnerSetuper::ClearResolver() {
    for (const Ref<SceneObject>& holder : Holders) DeleteChilds(holder);
}

void RespawnerSetuper::DeleteChilds(Ref<SceneObject> placeholder) {
    if (!placeholder) return;
    // Takes every child, not just previews, so a holder should have no other children.
    for (const Ref<SceneObject>& child : placeholder->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

}  // namespace Game::GlobalComponent
