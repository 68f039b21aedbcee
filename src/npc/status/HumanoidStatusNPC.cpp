/*
 * Decides how a person flinches, falls, drowns and dies. A death far from the player plays a clip
 * and leaves the body for a while; a near one, or one while changes of behaviour are blocked,
 * leaves a ragdoll and returns the person to the pool at once. Both ways end in a drop and in the
 * teardown of the controller. The ragdoll and its wake-uper are shared with the code that swaps
 * the body, so their fields must be cleared between lives.
 */
#include "npc/status/HumanoidStatusNPC.h"

#include "platform/animation/Animator.h"

#include "foundation/pool/PoolManager.h"
#include "npc/controllers/SimpleHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/root/BaseNPC.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/sensors/CharacterWaterSensor.h"

namespace Game::Enemy {

void HumanoidStatusNPC::Describe(Fields<HumanoidStatusNPC>& fields) {
    fields.Extends<BaseStatusNPC>();
    fields.Add("WaterSensor", &HumanoidStatusNPC::WaterSensor);
    fields.Add("Ragdollable", &HumanoidStatusNPC::Ragdollable);
    fields.Add("Ragdoll", &HumanoidStatusNPC::Ragdoll);
    // A corpse that is never cleared away stays in its pool's hands for good.
    fields.Add("RagdollDestroyTime", &HumanoidStatusNPC::RagdollDestroyTime, Above(0));
    fields.Add("RagdollWakeUper", &HumanoidStatusNPC::RagdollWakeUper);
    fields.Add("IsTransformer", &HumanoidStatusNPC::IsTransformer);
    fields.Watch("LastWaterHeight", &HumanoidStatusNPC::LastWaterHeight);
    fields.Watch("currentRagdoll", &HumanoidStatusNPC::currentRagdoll);
    fields.Watch("currentWakeUper", &HumanoidStatusNPC::currentWakeUper);
    fields.Watch("InDieAnimation", &HumanoidStatusNPC::inDieAnimation);
}

void HumanoidStatusNPC::OnCreated() {
    BaseStatusNPC::OnCreated();
    if (SmallDynamicLayerNumber < 0) SmallDynamicLayerNumber = Layers::Named("SmallDynamic");
    // Copies the configured field into the base class's own flag, which DropPickup reads to choose
    // the drop.
    isTransformer = IsTransformer;
}

void HumanoidStatusNPC::Init() {
    Initialization(true);
    // Left set from an earlier death by clip, it would make OnDie ignore the next one.
    inDieAnimation = false;
    if (WaterSensor) WaterSensor->Init(*this);
}

void HumanoidStatusNPC::DeInit() {
    // One sent back while she lies knocked down takes her body with her, and with it its wake-uper.
    if (currentWakeUper && currentWakeUper->OriginHitEntity() == this)
        PoolManager::Instance()->ReturnToPool(currentRagdoll);
    // Cleared only after the return above, because ForgetRagdoll, which the pool calls before
    // taking the ragdoll, compares it with currentRagdoll and does nothing if they differ.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    IsInWater = false;
}

void HumanoidStatusNPC::OnHit(const Hit& hit) {
    if (hit.Owner && hit.Owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(*this);
    BaseStatusNPC::OnHit(hit);
    Flinch(hit);
}

void HumanoidStatusNPC::Flinch(const Hit& hit) const {
    // After the hit, so that a behaviour that the hit has changed plays the flinch in its own graph.
    static constexpr AnimatorParameter HitHash = "Hit", HitFromBehindHash = "HitFromBehind";
    if (Dead || !IsLive() || !baseNPC || !baseNPC->NPCAnimator || hit.Type == DamageType::Water) return;
    Animator& animator = *baseNPC->NPCAnimator;
    // The hit vector points the way the blow travels, so a blow going the way she faces came from
    // behind. The flag is set before the trigger, so that it is right when the flinch starts.
    animator.SetBool(HitFromBehindHash, Dot(Object().Forward(), hit.Vector) > 0);
    animator.SetTrigger(HitHash);
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter) {
    // Set before the hit, since the hit may kill, and the ragdoll swap reads this flag to let the
    // body float.
    IsInWater = true;
    OnHit({.Type = DamageType::Water, .Damage = drowningDamageCounter * DeductedHpForDrowning});
    LastWaterHeight = waterHight;
}

void HumanoidStatusNPC::OnCollisionSpecific(const Contact* /*contact*/) {
    // The living get a ragdoll that can get up, the dead one that stays down.
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

void HumanoidStatusNPC::OnDie() {
    // A body playing its clip can still be hit. Leaving here first keeps such hits from counting
    // another crime or leaving another drop.
    if (inDieAnimation) return;
    if (LastHitOwner && LastHitOwner->Faction == Faction::Player) FactionsManager::Instance()->CommitedACrime();
    // One who is climbing out of a vehicle cannot change behaviour, and so cannot play the clip.
    const bool far =
        Character::PlayerInteractionsManager::Instance()->DistanceToPlayer(Position()) > DistanceToPlayerTreshold;
    if (far && baseNPC && !baseNPC->BlockChangeController) return DieWithAnimation();

    // The ragdoll copies the pose of the model, so this comes before the return to the pool. One
    // already lying in a ragdoll keeps it, and its wake-uper is told not to raise the death again,
    // as that happens just below.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false);
    } else if (currentWakeUper) {
        currentWakeUper->DeInitRagdoll(/*mainObjectDead=*/true, /*callOnDieEvent=*/false);
    }
    HitEntity::OnDie();
    DropPickup();
    if (baseNPC) baseNPC->DeInit();
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(Object()));
}

void HumanoidStatusNPC::DieWithAnimation() {
    if (baseNPC) {
        const Ref<BaseControllerNPC> controller = baseNPC->ChangeController(BaseNPC::NPCControllerType::Simple);
        // ChangeController may return null or a controller of another class, and then the death
        // goes on without the clip.
        if (const auto simple = controller ? controller->Get<SimpleHumanoidController>() : nullptr) {
            simple->DieWithAnimation();
        }
        baseNPC->BlockChangeController = true;
        PoolManager::Instance()->AddBeforeReturnEvent(baseNPC, {this, &HumanoidStatusNPC::UnblockOnReturn});
    }
    // Set before DieWithDelay, so that hits during its steps and during the wait are turned away
    // in OnDie.
    inDieAnimation = true;
    DieWithDelay(DeathAnimationTime);
}

void HumanoidStatusNPC::UnblockOnReturn(SceneObject& /*npc*/) {
    // A block carried into the next life would make BaseNPC::Init fail to get its quiet
    // controller.
    if (baseNPC) baseNPC->BlockChangeController = false;
}

}  // namespace Game::Enemy
