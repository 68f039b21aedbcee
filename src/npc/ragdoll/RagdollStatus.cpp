/*
 * Takes the damage for an owner who is knocked down, and finds out when the body may rise. Init
 * copies the owner's health and puts receivers on the named bones; hits come to OnHit, and OnDie
 * passes a fatal one on to the owner as a hit of his own. Meanwhile a routine polls the same
 * receivers until they are still, then tells the wakeUper. That link also shows that the body is
 * in use: Init sets it, DeInit clears it, and hits, death and drowning do nothing without it.
 */
#include "npc/ragdoll/RagdollStatus.h"

#include "foundation/pool/PoolManager.h"
#include "npc/ragdoll/RagdollDamageReciever.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/registry/EntityManager.h"
#include "platform/physics/RigidBody.h"
#include "player/sensors/CharacterWaterSensor.h"

namespace Game::Enemy {
namespace {

// m/s below which a bone counts as still.
constexpr float CanNotWakeUpSpeedPlayer = 0.3f;
constexpr float CanNotWakeUpSpeedNpc = 0.1f;

constexpr float BeginCheckWakeUpAbilityTime = 1;  // s
constexpr float CheckWakeUpAbilityPeriod = 1;     // s
constexpr float HeadDamageMultiplier = 5;
constexpr float ToSpecificBodyForceCounter = 1.5f;

constexpr std::string_view HeadName = "head";
constexpr std::string_view ChestName = "chest";
constexpr std::string_view SourcedBonesNames[]{"hips",        HeadName, ChestName, "upper_arm.L",
                                               "upper_arm.R", "shin.L", "shin.R"};

}  // namespace

void RagdollStatus::Describe(Fields<RagdollStatus>& fields) {
    fields.Extends<HitEntity>();
    fields.Add("BoneSource", &RagdollStatus::BoneSource);
    fields.Add("WaterSensor", &RagdollStatus::WaterSensor);
}

void RagdollStatus::Init(const HitEntity& owner, SceneObject& rootObject) {
    // A pooled body may still hold its last receivers and routines. This must run before wakeUper
    // is fetched and the body is registered, since it undoes both.
    DeInit();
    wakeUper = Require<RagdollWakeUper>();
    EntityManager::Instance()->RegisterLivingRagdoll(*this);
    Health->Setup(owner.Health->Current, owner.Health->Max);
    Defence = owner.Defence;
    Faction = owner.Faction;
    // Otherwise the body could die under an owner who cannot, and leave him lying for good.
    Immortal = owner.Immortal;
    Dead = IsInWater = false;
    LastHitOwner = nullptr;
    if (WaterSensor) {
        WaterSensor->Reset();
        WaterSensor->Init(*this);
    }
    rigidbodies = rootObject.GetAllInChildren<RigidBody>();
    for (const Ref<RigidBody>& body : rigidbodies) {
        // Bones with other names still take part in ApplyForce, but do not count when the body is
        // watched for rest.
        if (std::ranges::count(SourcedBonesNames, body->Object().Name())) AddReciever(body->Object(), rootObject);
    }
}

void RagdollStatus::AddReciever(SceneObject& bone, SceneObject& root) {
    RagdollDamageReciever& reciever = *damageRecievers.emplace_back(bone.Add<RagdollDamageReciever>());
    reciever.Init(*this, root, bone.Name() == HeadName ? HeadDamageMultiplier : 1);
    if (bone.Name() != ChestName || !BoneSource) return;
    reciever.RecieverSensor = PoolManager::Instance()->GetFromPool(BoneSource);
    reciever.RecieverSensor->SetParent(bone, Keep::LocalPose);
}

void RagdollStatus::DeInit() {
    StopRoutines();
    for (const Ref<RagdollDamageReciever>& reciever : damageRecievers) {
        if (reciever) reciever->DeInit();
    }
    damageRecievers.clear();
    rigidbodies.clear();
    wakeUper = nullptr;
    EntityManager::Instance()->UnregisterRagdoll(*this);
}

void RagdollStatus::CheckWakeUpAbility() {
    if (Object().IsActive()) Run(WaitForRest());
}

// Looks once a second after a first second of waiting: a body that comes to rest after 2.4 s is
// let up at 3 s. One bone above the limit holds it down; a body without receivers counts as still.
Routine RagdollStatus::WaitForRest() {
    const float limit = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    const auto moves = [limit](const Ref<RagdollDamageReciever>& reciever) { return reciever->Magnitude() > limit; };
    co_await Seconds(BeginCheckWakeUpAbilityTime);
    while (std::ranges::any_of(damageRecievers, moves)) {
        wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
    wakeUper->SetRagdollWakeUpStatus(true);
}

void RagdollStatus::ApplyForce(const RigidBody& appliedBodyPart, Vec3 force) {
    for (const Ref<RigidBody>& body : rigidbodies) {
        // The push ignores mass: a force of 2 adds 2 m/s to a bone, and 3 m/s to the given one.
        body->AddForce(body == &appliedBodyPart ? force * ToSpecificBodyForceCounter : force, Push::VelocityChange);
    }
}

void RagdollStatus::OnHit(const Hit& hit) {
    if (!wakeUper) return;
    wakeUper->OriginHitEntity()->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(hit);
    // A fatal hit can run OnDie inside the base call, and that clears wakeUper for an NPC, so it
    // is tested again.
    if (wakeUper && !Immortal) wakeUper->OnHealthChange(hit.Damage);
}

void RagdollStatus::OnDie() {
    // Held in locals, because the owner's death can lead to DeInitRagdoll, which clears wakeUper
    // here and the owner and hero links over there.
    const Ref<RagdollWakeUper> own = wakeUper;
    if (!own) return;
    Dead = true;
    const Ref<HitEntity> owner = own->OriginHitEntity();
    const bool isPlayer = own->IsPlayer();
    owner->KilledByAbillity = KilledByAbillity;
    own->PlaceEntityToRagdollPlace();
    // A drowned hero wakes at a port, whether he went under on his feet or not.
    const DamageType cause = isPlayer && IsInWater ? DamageType::Water : DamageType::Instant;
    // Twice what the owner has left, so 40 health makes a hit of 80.
    owner->OnHit({.Type = cause, .Owner = LastHitOwner, .Damage = owner->Health->Current * 2});
    if (!isPlayer) own->DeInitRagdoll(/*mainObjectDead=*/true);
}

void RagdollStatus::Drowning(float waterDepth, float /*counter*/) {
    if (!wakeUper) return;
    // OnDie reads this to choose the cause of a hero's death.
    IsInWater = true;
    // The sensor reports where a standing body's feet would be, and one that lies floats at the surface.
    wakeUper->Drowning(waterDepth + (WaterSensor ? WaterSensor->DepthForDrowning : 0));
    if (Dead || Immortal) return;
    for (const Ref<RigidBody>& body : rigidbodies) body->SetVelocity(Zero);
    OnDie();
}

}  // namespace Game::Enemy
