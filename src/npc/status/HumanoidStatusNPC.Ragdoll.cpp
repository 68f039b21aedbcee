// The swap of a person for a ragdoll that lies in its pose, to get up again or to stay as a corpse.

#include "npc/status/HumanoidStatusNPC.h"
#include "foundation/pool/PoolManager.h"
#include "npc/ragdoll/RagdollDrowning.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/root/BaseNPC.h"
#include "platform/physics/RigidBody.h"
#include "player/death/PlayerDieManager.h"

namespace Game::Enemy {

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    ReplaceOnRagdollOut(canWakeUp);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector) {
    const Ref<SceneObject> ragdoll = ReplaceOnRagdollOut(canWakeUp);
    const Ref<SceneObject> metarig = ragdoll ? ragdoll->FindChild("metarig") : nullptr;
    const Ref<SceneObject> hips = metarig ? metarig->FindChild("hips") : nullptr;
    if (const Ref<RigidBody> body = hips ? hips->Get<RigidBody>() : nullptr) body->AddImpulse(forceVector);
}

Ref<SceneObject> HumanoidStatusNPC::ReplaceOnRagdoll(float health) {
    return ReplaceOnRagdollOut(health > 0);
}

Ref<SceneObject> HumanoidStatusNPC::RagdollTemplate(bool canWakeUp) const {
    // A death of a particular kind, a burning say, leaves a body of its own kind; a robot stays a robot.
    if (canWakeUp || IsTransformer) return Ragdoll;
    const Ref<Character::PlayerDieManager> deaths = Character::PlayerDieManager::Instance();
    const Ref<SceneObject> specific = deaths ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr;
    return specific ? specific : Ragdoll;
}

Ref<SceneObject> HumanoidStatusNPC::ReplaceOnRagdollOut(bool canWakeUp) {
    if (!Ragdoll || currentRagdoll || !baseNPC || !baseNPC->RootModel) return nullptr;
    PoolManager& pool = *PoolManager::Instance();
    const Ref<SceneObject> ragdoll = pool.GetFromPool(RagdollTemplate(canWakeUp), Position(), Rotation());
    if (!ragdoll) {
        Log::Error("Current ragdoll for object {} not inited!", Object().Name());
        return nullptr;
    }
    currentRagdoll = ragdoll;
    pool.AddBeforeReturnEvent(ragdoll, {this, &HumanoidStatusNPC::ForgetRagdoll});

    LastDamage = std::min(LastDamage, VelocityTreshold);
    ragdollStartVelocity = LastHitVector * LastDamage / VelocityReduction;
    ragdoll->SetActive(false);
    CopyTransformRecurse(*baseNPC->RootModel, *ragdoll);
    ragdoll->SetActive(true);
    ragdoll->SetParent(nullptr);
    Object().SetActive(false);

    const Ref<SceneObject> hips = GetRagdollHips();
    if (IsInWater && hips) {
        RagdollDrowning::Float(*ragdoll, *hips, LastWaterHeight);
        pool.AddBeforeReturnEvent(ragdoll, {this, &HumanoidStatusNPC::ForgetDrowning});
    }
    if (!canWakeUp) {
        if (hips) RagdollWakeUper::SetupRagdollMark(*hips);
        if (RagdollDestroyTime > 0) pool.ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
        return ragdoll;
    }
    Ref<Enemy::RagdollWakeUper> wakeUper = ragdoll->GetInChildren<Enemy::RagdollWakeUper>();
    if (!wakeUper && RagdollWakeUper && hips) {
        wakeUper = pool.GetFromPool<Enemy::RagdollWakeUper>(RagdollWakeUper);
        wakeUper->Object().SetParent(hips, Keep::LocalPose);
        wakeUper->Object().SetLocalPose({Zero, NoRotation});
    }
    currentWakeUper = wakeUper;
    if (wakeUper) wakeUper->Init(*this);
    return ragdoll;
}

void HumanoidStatusNPC::ForgetRagdoll(SceneObject& ragdoll) {
    // The corpse of a life before this one may go back while she lies in another body.
    if (currentRagdoll != &ragdoll) return;
    currentRagdoll = nullptr;
    // A body sent back while she still lies in it (by its sector, out of sight in the water, or with her) hands
    // back its wake-uper and takes her along, where a get-up would have woken her inside her pool.
    const Ref<Enemy::RagdollWakeUper> lying = std::exchange(currentWakeUper, nullptr);
    if (!lying || lying->OriginHitEntity() != this) return;
    lying->DeInitRagdoll(/*mainObjectDead=*/true, /*callOnDieEvent=*/false, /*instantly=*/true);
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(Object()));
}

void HumanoidStatusNPC::ForgetDrowning(SceneObject& ragdoll) {
    if (const Ref<RagdollDrowning> drowning = ragdoll.Get<RagdollDrowning>()) drowning->Destroy();
}

Ref<SceneObject> HumanoidStatusNPC::GetRagdollHips() const {
    return currentRagdoll ? currentRagdoll->FindChild(HipsPath) : nullptr;
}

void HumanoidStatusNPC::CopyTransformRecurse(const SceneObject& source, SceneObject& target) {
    target.SetWorldPose(source.WorldPose());
    target.SetLocalScale(source.LocalScale());
    target.SetLayer(SmallDynamicLayerNumber);
    if (const Ref<RigidBody> body = target.Get<RigidBody>()) body->SetVelocity(ragdollStartVelocity);
    for (int i = 0; i < target.ChildCount(); ++i) {
        SceneObject& child = target.Child(i);
        if (const Ref<SceneObject> namesake = source.FindChild(child.Name())) CopyTransformRecurse(*namesake, child);
    }
}

}  // namespace Game::Enemy
