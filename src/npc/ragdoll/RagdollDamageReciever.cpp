#include "npc/ragdoll/RagdollDamageReciever.h"

#include "foundation/pool/PoolManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Enemy {
namespace {

constexpr float OnCollisionKnockingTreshold = 6;  // m/s of impact that do no harm
constexpr float ReferenceMass = 20;               // kg; a lighter bone is hurt less by a crash

// A hit pushes by its damage, up to the first, over the second, in m/s.
constexpr float MaxVelocityCounter = 15;
constexpr float AppliedForceReducer = 20;

}  // namespace

void RagdollDamageReciever::Init(RagdollStatus& status, SceneObject& root, float damageMultiplier) {
    RdStatus = status;
    rootParent = root;
    DamageMultiplier = damageMultiplier;
    Faction = status.Faction;
    Health->Setup();
}

void RagdollDamageReciever::DeInit() {
    if (RecieverSensor) PoolManager::Instance()->ReturnToPool(std::exchange(RecieverSensor, nullptr));
    RdStatus = nullptr;
    Destroy();
}

float RagdollDamageReciever::Magnitude() const {
    return Length(Require<RigidBody>().Velocity());
}

void RagdollDamageReciever::OnHit(const Hit& hit) {
    if (!RdStatus) return;
    Hit share = hit;
    share.Damage *= DamageMultiplier / static_cast<float>(RdStatus->RecieversCount());
    RdStatus->OnHit(share);
    const Vec3 push = Normalized(hit.Vector) * std::min(hit.Damage, MaxVelocityCounter) / AppliedForceReducer;
    if (RdStatus) RdStatus->ApplyForce(Require<RigidBody>(), push);
    if (hit.Position == Zero) return;
    Effects::VisualEffectsManager::Instance()->EmitHitEffect(HitVisualEffect, hit.Position, hit.Vector, hit.IsCritical);
}

void RagdollDamageReciever::OnContactEnter(const Contact& contact) {
    if (!RdStatus || contact.Other->Object().IsUnder(*rootParent)) return;
    // While it gets up, the clip drags its bones through the ground.
    const bool isGround =
        LayerMask::Of("Terrain", "SimpleStaticObject", "ComplexStaticObject").Contains(contact.Other->Object().Layer());
    if (isGround && RdStatus->WakeUper()->CurrentState != RagdollState::Ragdolled) return;

    const float excess = std::abs(Dot(contact.RelativeVelocity, contact.Normal)) - OnCollisionKnockingTreshold;
    if (excess < 0) return;
    RdStatus->OnHit({.Type = DamageType::Collision,
                     .Damage = excess * excess * Require<RigidBody>().Mass() / ReferenceMass,
                     .Position = contact.Point,
                     .Vector = contact.Normal});
}

}  // namespace Game::Enemy
