// Knock-downs, and the swap of the living body for a ragdoll.

#include "foundation/pool/PoolManager.h"
#include "npc/ragdoll/RagdollDrowning.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "player/death/PlayerDieManager.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerManager.h"
#include "player/sensors/SurfaceSensor.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Character {
namespace {

// This and the next factor multiply: an impact of 5 from a big body behind him counts as 30.
constexpr float OnBackCollisionRelativeForceCouter = 2;
constexpr float OnBigDynamicCollisionForceCounter = 3;
// A cosine of 0.2 is about 78 degrees, so this covers a wide cone around the way he faces.
constexpr float FromBehind = 0.2f;  ///< the cosine above which what hits him is coming from behind

// With a unit hit vector the launch is at most 35 / 5 = 7 m/s.
constexpr float VelocityTreshold = 35;   ///< the most damage that counts toward a ragdoll's launch
constexpr float VelocityReduction = 5;   ///< damage for each m/s of it
constexpr float MinVelocityToFall = 22;  ///< m/s along the ground

constexpr float TumblePerSpeed = 0.22f;  ///< rad/s for each m/s of a launch

/// Adds a turn about the hips, since a body that flies off without one looks like a statue.
void Tumble(const SceneObject& hips, Vec3 spin) {
    for (const Ref<RigidBody>& bone : hips.GetAllInChildren<RigidBody>()) {
        // Each bone gets the speed that its place on a rigid turning body would have, so the
        // joints are not torn at the start. A bone 1 m from the axis at 1.5 rad/s gains 1.5 m/s.
        bone->SetVelocity(bone->Velocity() + Cross(spin, bone->Position() - hips.Position()));
        bone->SetAngularVelocity(spin);
    }
}

void ChangeHolds(int& count, bool hold) {
    // Counted, so overlapping holders do not end each other's protection; a release without a hold
    // stays at zero.
    count = std::max(count + (hold ? 1 : -1), 0);
}

}  // namespace

void Human::SetRDCollInvul(bool hold) {
    ChangeHolds(rdCollInvulCount, hold);
}

void Human::SetRDExpInvul(bool hold) {
    ChangeHolds(rdExpInvulCount, hold);
}

void Human::SetRDFullInvul(bool hold) {
    SetRDCollInvul(hold);
    SetRDExpInvul(hold);
}

void Human::OnContactEnter(const Contact& contact) {
    if (!RagdollWakeUper || IsInWater) return;
    // Only the speed along the normal counts, so a graze does little however fast it is.
    float impact = std::abs(Dot(contact.RelativeVelocity, contact.Normal));
    if (contact.Other->Object().Layer() == Layers::Named("BigDynamic") && !Get<Player>()) {
        impact *= OnBigDynamicCollisionForceCounter;
    }
    if (Dot(Object().Forward(), Normalized(contact.RelativeVelocity)) > FromBehind) {
        impact *= OnBackCollisionRelativeForceCouter;
    }
    // Compared after the factors, so a weak blow from behind can knock him down where the same one
    // from the front does not.
    if (impact < OnCollisionKnockingTreshold) return;
    // The hit goes first: if it leaves him Dead, the KnockDown that follows does nothing.
    OnHit({.Type = DamageType::Collision,
           .Owner = Vehicle::VehicleStatus::DriverOf(contact.Other->Object()),
           .Damage = impact,
           .Position = contact.Point,
           .Vector = Normalized(contact.Normal)});
    OnCollisionSpecific(contact);
}

void Human::OnCollisionSpecific(const Contact& /*contact*/) {
    KnockDown();
}

void Human::KnockDown() {
    // Falls from VelocityCheck come through here too, so protection from collisions also covers
    // those.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(/*canWakeUp=*/true);
}

void Human::SlowUpdate() {
    VelocityCheck();
    // Also when the check is skipped, or the next one would count all the way that he has come since.
    lastPosition = Position();
}

void Human::VelocityCheck() {
    const float elapsed = slowUpdateProc.DeltaTime();
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
    } else if (Length(Flat(Position() - lastPosition)) > MinVelocityToFall * elapsed) {
        KnockDown();
    }
}

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    ReplaceOnRagdoll(canWakeUp, Zero, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning) {
    // A transformer is never knocked down for a while, only replaced for good.
    if (IsTransformer && canWakeUp) return;
    const Ref<SceneObject> hips = GetHipsTransform(BecomeRagdoll(canWakeUp, isDrowning));
    // Comes after the ragdoll has been switched on and given its launch, and adds to that.
    if (hips) hips->Require<RigidBody>().AddImpulse(forceVector);
}

Ref<SceneObject> Human::BecomeRagdoll(bool canWakeUp, bool isDrowning) {
    // Already swapped, so a second call keeps the ragdoll as it lies and does not launch it again.
    if (currentRagdoll && !Object().IsActive()) return currentRagdoll;
    const Ref<PlayerDieManager> deaths = canWakeUp || IsTransformer ? nullptr : PlayerDieManager::Instance();
    if (const Ref<SceneObject> specific = deaths ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr) {
        // Must come before the new one is stored, since it returns the old ragdoll and resets the
        // pooled flag.
        ClearCurrentRagdoll();
        currentRagdoll = PoolManager::Instance()->GetFromPool(specific);
        ragdollIsPooled = true;
    }
    // Reuses the ragdoll at hand, or else takes the one from PlayerManager, which is not marked as
    // pooled and so is merely switched off when cleared.
    if (!currentRagdoll) currentRagdoll = PlayerManager::Instance()->PlayerRagdoll();
    if (!currentRagdoll) return nullptr;

    LastDamage = std::min(LastDamage, VelocityTreshold);
    // Must be set before CopyTransformRecurse, which gives it to the bones. Damage of 50 is capped
    // to 35 and so launches at 7 m/s along a unit vector.
    velocityDamage = LastHitVector * LastDamage / VelocityReduction;
    currentRagdoll->SetActive(false);
    currentRagdoll->SetParent(Object().Parent());
    CopyTransformRecurse(*rootModel, *currentRagdoll, LayerNumber);
    // Follows the copy, which overwrites velocities, while this adds to them.
    Tumble(*GetRagdollHips(), Object().Right() * -Length(velocityDamage) * TumblePerSpeed);
    currentRagdoll->SetActive(true);

    // Read before the body is switched off and its animation controller reset.
    const float waterHeight = animController->SurfaceSensor->CurrWaterSurfaceHeight();
    Object().SetActive(false);
    animController->Reset();
    MainRigidbody()->SetVelocity(Zero);
    if (isDrowning) Enemy::RagdollDrowning::Float(*currentRagdoll, *GetRagdollHips(), waterHeight);
    if (!canWakeUp) {
        // A body that will not get up is cleared by the timer; one that will gets a wake-upper
        // hung on its hips, where EndKnockDown finds it.
        ClearRagdollInTime();
    } else if (RagdollWakeUper) {
        const auto wakeUper = PoolManager::Instance()->GetFromPool<Enemy::RagdollWakeUper>(RagdollWakeUper);
        wakeUper->Object().SetParent(GetRagdollHips(), Keep::LocalPose);
        wakeUper->Init(*this);
    }
    return currentRagdoll;
}

void Human::ClearRagdollInTime() {
    // With a DestroyTime of zero or less the ragdoll stays until something else clears it.
    if (DestroyTime > 0) CallAfter(DestroyTime, &Human::ClearCurrentRagdoll);
}

void Human::EndKnockDown(bool instantly) {
    const auto wakeUper = currentRagdoll ? currentRagdoll->GetInChildren<Enemy::RagdollWakeUper>() : nullptr;
    if (wakeUper) wakeUper->DeInitRagdoll(Dead, /*callOnDieEvent=*/false, instantly);
}

void Human::CopyTransformRecurse(const SceneObject& source, SceneObject& target, int layer) {
    // Parents are posed before their children, because moving a parent later would carry them
    // along. A child without a namesake in the source is left out with all that is under it.
    target.SetWorldPose(source.WorldPose());
    target.SetLocalScale(source.LocalScale());
    target.SetLayer(layer);
    if (const Ref<RigidBody> body = target.Get<RigidBody>()) body->SetVelocity(velocityDamage);
    for (int i = 0; i < target.ChildCount(); ++i) {
        SceneObject& child = target.Child(i);
        if (const Ref<SceneObject> namesake = source.FindChild(child.Name())) {
            CopyTransformRecurse(*namesake, child, layer);
        }
    }
}

void Human::ClearCurrentRagdoll() {
    // Drops a pending timed call, which would otherwise clear the next ragdoll too early.
    CancelCall(&Human::ClearCurrentRagdoll);
    const Ref<SceneObject> ragdoll = std::exchange(currentRagdoll, nullptr);
    if (std::exchange(ragdollIsPooled, false)) PoolManager::Instance()->ReturnToPool(ragdoll);
    if (ragdoll) ragdoll->SetActive(false);
}

}  // namespace Game::Character
