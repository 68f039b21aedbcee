/*
 * Brings a body from physics back to animation and then to its owner. Init leaves it Ragdolled and
 * has the RagdollStatus watch it; once that reports rest, StartGetUp stores the pose, OnAfterFrame
 * fades from it into the get-up clip, and HandBack waits before DeInitRagdoll restores the owner.
 * Death goes straight to DeInitRagdoll. While mainHitEntity is set the knock-down is still open;
 * DeInitRagdoll clears it first, and later calls then find nothing to do.
 */
#include "npc/ragdoll/RagdollWakeUper.h"

#include "camera/CameraManager.h"
#include "foundation/pool/PoolManager.h"
#include "npc/ragdoll/RagdollDrowning.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Human.h"
#include "player/locomotion/AnimationController.h"

namespace Game::Enemy {
namespace {

constexpr float GetUpTransTime = 0.05f;  // s for which the lying pose is held while the root is placed under it
constexpr float NoGroundHeight = -1000;  // m

// For a hero who does not come to rest.
constexpr float ForceWakeupTime = 10;        // s
constexpr float PushRigidbodiesRadius = 10;  // m
constexpr float PushForce = 500;             // N
constexpr float PeriodicDamage = 10;
constexpr float ResistTimeout = 3;  // s

constexpr AnimatorParameter GetUpFromBack = "GetUpFromBack";
constexpr AnimatorParameter GetUpFromChest = "GetUpFromChest";

Vec3 Between(const Animator& animator, HumanBone one, HumanBone other) {
    return (animator.Bone(one)->Position() + animator.Bone(other)->Position()) / 2.f;
}

void KeepOnlyYaw(SceneObject& object) {
    object.SetEuler({0, object.Euler().y, 0});
}

}  // namespace

void RagdollWakeUper::Describe(Fields<RagdollWakeUper>& fields) {
    fields.Add("BlendTime", &RagdollWakeUper::BlendTime);
    fields.Add("RayLayerMask", &RagdollWakeUper::RayLayerMask);
    fields.Add("WakeUpAnimController", &RagdollWakeUper::WakeUpAnimController);
    fields.Add("WakeUpFromChestAnimLength", &RagdollWakeUper::WakeUpFromChestAnimLength);
    fields.Add("WakeUpFromBackAnimationLength", &RagdollWakeUper::WakeUpFromBackAnimationLength);
    fields.Watch("CurrentState", &RagdollWakeUper::CurrentState);
}

void RagdollWakeUper::Init(HitEntity& owner) {
    anim = GetInParents<Animator>();
    anim->SetGraph(WakeUpAnimController);
    anim->Rebind();
    anim->SetEnabled(false);
    rootTransform = anim->Object();
    hips = anim->Bone(HumanBone::Hips);
    mainHitEntity = owner;
    mainHuman = mainHitEntity.As<Human>();
    humanoidNPC = mainHitEntity.As<HumanoidStatusNPC>();
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : humanoidNPC ? humanoidNPC->RagdollDestroyTime : 0;

    CurrentState = RagdollState::Ragdolled;
    rdStatus = Require<RagdollStatus>();
    // This comes before the watch is started, because it stops the routines of the RagdollStatus
    // and makes the receivers that are polled. mainHuman must be set by then too, since the watch
    // picks its speed limit by IsPlayer.
    rdStatus->Init(owner, *rootTransform);
    rdStatus->CheckWakeUpAbility();
    knockdownTime = Time::Now();

    bodyParts.clear();
    for (SceneObject* child : rootTransform->ChildList()) CollectBodyParts(*child);
}

void RagdollWakeUper::CollectBodyParts(SceneObject& object) {
    // A tagged part is left to the clip, but its children are still taken. Parents come before
    // their children, and the blend relies on it: a parent turned later would carry along a child
    // already set.
    if (object.Tag() != "Untweakable") bodyParts.push_back({object});
    for (SceneObject* child : object.ChildList()) CollectBodyParts(*child);
}

void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!mainHitEntity) return;
    if (wakeUp && CurrentState == RagdollState::Ragdolled) StartGetUp();
    if (!wakeUp && CurrentState == RagdollState::Animated) {
        // Stops HandBack, which would otherwise give the body back in mid-fall. The watch for rest
        // ended when the get-up began, so it needs a new start.
        StopRoutines();
        rdStatus->CheckWakeUpAbility();
        anim->SetEnabled(false);
        CurrentState = RagdollState::Ragdolled;
    }
}

void RagdollWakeUper::StartGetUp() {
    rdEndTime = knockdownTime = Time::Now();
    CurrentState = RagdollState::BlendToAnim;
    for (auto& [part, stored] : bodyParts) {
        if (part) stored = part->WorldPose();
    }
    rdFeetPosition = Between(*anim, HumanBone::LeftToes, HumanBone::RightToes);
    rdHeadPosition = anim->Bone(HumanBone::Head)->Position();
    rdHipPosition = hips->Position();

    // Hips whose forward axis points up, such as (0, 0.8, 0.6), mean a body on its back.
    const bool onBack = hips->Forward().y > 0;
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    // One who is thrown down in the middle of getting up starts again from the ground.
    anim->Rebind();
    anim->SetEnabled(true);
    anim->SetBool(onBack ? GetUpFromBack : GetUpFromChest, true);
    KeepOnlyYaw(*rootTransform);
}

void RagdollWakeUper::OnAfterFrame() {
    if (CurrentState != RagdollState::BlendToAnim || !mainHitEntity) return;
    const float sinceHold = Time::Now() - rdEndTime - GetUpTransTime;
    if (sinceHold <= 0) PlaceRoot();

    // With BlendTime at 0.5 s the lying pose has full weight until 0.05 s, half at 0.3 s and none
    // from 0.55 s. During the hold the value would pass 1, hence the clamp. A BlendTime of 0 ends
    // the blend in the first frame.
    const float lying = BlendTime > 0 ? Clamp01(1 - sinceHold / BlendTime) : 0;
    for (const auto& [part, stored] : bodyParts) {
        if (!part) continue;
        // Only the hips are moved; the other parts follow by rotation alone, which keeps the limbs
        // at their length.
        if (part == hips) part->SetPosition(Lerp(part->Position(), stored.Position, lying));
        part->SetRotation(Slerp(part->Rotation(), stored.Rotation, lying));
    }
    if (lying > 0) return;

    KeepOnlyYaw(*rootTransform);
    anim->SetBool(GetUpFromBack, false);
    anim->SetBool(GetUpFromChest, false);
    CurrentState = RagdollState::Animated;
    Run(HandBack());
}

void RagdollWakeUper::PlaceRoot() {
    // Turning comes first, because it swings the clip's hips round the root.
    const Vec3 animated =
        anim->Bone(HumanBone::Head)->Position() - Between(*anim, HumanBone::LeftFoot, HumanBone::RightFoot);
    // Turns the root until the clip's body points from feet to head the way the lying one does,
    // seen from above.
    rootTransform->Rotate({0, SignedAngle(Flat(animated), Flat(rdHeadPosition - rdFeetPosition), Up), 0});
    // Brings the clip's hips onto the stored ones: with the root at x = 10, the clip's hips at
    // 10.2 and the stored ones at 11, the root goes to 10.8. The height is then replaced by that
    // of the ground.
    const Vec3 place = rootTransform->Position() + rdHipPosition - hips->Position();
    rootTransform->SetPosition(WithY(place, GroundHeightUnder(place + Up)));
}

// The ray can also meet the body's own colliders, which must not pass for ground, so hits under
// the root are skipped. With no other hit the answer is NoGroundHeight.
float RagdollWakeUper::GroundHeightUnder(Vec3 point) const {
    std::vector<RayHit> hits;
    Physics::RaycastAll(hits, point, Down, Infinity, {RayLayerMask, Triggers::Ignore});
    const auto ground =
        std::ranges::find_if(hits, [&](const RayHit& hit) { return !hit.Collider->Object().IsUnder(*rootTransform); });
    return ground == hits.end() ? NoGroundHeight : ground->Point.y;
}

Routine RagdollWakeUper::HandBack() {
    co_await Seconds(currentReplaceTime);
    DeInitRagdoll(/*mainObjectDead=*/false);
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    // The owner's death comes back here, and must find nothing left to do.
    const Ref<HitEntity> owner = std::exchange(mainHitEntity, nullptr);
    const Ref<Human> human = std::exchange(mainHuman, nullptr);
    humanoidNPC = nullptr;
    if (!owner) return;

    // A dead or hurried end may come before PlaceRoot has brought the root under the body, so it
    // takes the hips' place.
    owner->Object().SetWorldPose(
        {(mainObjectDead || instantly ? hips : rootTransform)->Position(), rootTransform->Rotation()});
    anim->SetEnabled(false);
    rdStatus->DeInit();

    if (mainObjectDead) {
        if (callOnDieEvent) owner->OnDieEventCaller();
        if (human) {
            human->ClearRagdollInTime();
        } else if (ragDollDestroyTime > 0) {
            PoolManager::Instance()->ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
        }
    } else {
        owner->Health->Set(rdStatus->Health->Current);
        human ? RestorePlayer(*human) : void(PoolManager::Instance()->ReturnToPool(rootTransform));
        owner->Object().SetActive(true);
    }
    SetupRagdollMark(*hips);
    PoolManager::Instance()->ReturnToPool(this);
}

void RagdollWakeUper::RestorePlayer(Human& human) {
    human.ClearCurrentRagdoll();
    human.CheckReloadOnWakeUp();
    CameraManager& camera = *CameraManager::Instance();
    if (camera.GetCurrentCameraMode() != camera.ActivateModeOnStart) camera.ResetCameraMode();
    camera.SetCameraTarget(human.Object());
    camera.GetCurrentCameraMode()->SetCameraConfigMode("Default");
    KeepOnlyYaw(human.Object());
    human.Require<AnimationController>().ResetCollisionNormal();
    human.SetEnabled(true);
}

// WaitForRest calls this once a second while the body moves. It acts only when more than 10 s have
// gone by since a hero's knock-down, and then pushes and hurts on each call.
void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer() || Time::Now() - knockdownTime <= ForceWakeupTime) return;
    std::vector<Ref<Collider>> around;
    Physics::OverlapSphere(around, Position(), PushRigidbodiesRadius, LayerMask::Of("BigDynamic"));
    for (const Ref<Collider>& collider : around) {
        if (const Ref<RigidBody> body = collider->Body())
            body->AddExplosion(PushForce, Position(), PushRigidbodiesRadius);
    }
    // This hit can kill the hero and end the knock-down, which is why mainHitEntity is tested
    // next.
    rdStatus->OnHit({.Damage = PeriodicDamage, .Position = Position()});

    if (!mainHitEntity || Time::Now() - resistTime <= ResistTimeout) return;
    resistTime = Time::Now();
    for (const auto& [part, stored] : bodyParts) {
        // Half way to no rotation: a joint bent by 60 degrees comes to 30.
        if (part && part->Get<RigidBody>()) part->SetLocalRotation(Slerp(part->LocalRotation(), NoRotation, 0.5f));
    }
}

void RagdollWakeUper::Drowning(float waterDepth) {
    if (!mainHitEntity || IsPlayer()) return;
    SetRagdollWakeUpStatus(false);
    RagdollDrowning::Float(*rootTransform, *hips, waterDepth);
}

void RagdollWakeUper::OnHealthChange(float amount) {
    // The hero's own health falls with each hit on the body, while an NPC is thrown down again and
    // gets its health only when it is handed back.
    IsPlayer() ? mainHuman->Health->Change(-amount) : SetRagdollWakeUpStatus(false);
}

void RagdollWakeUper::PlaceEntityToRagdollPlace() {
    if (mainHitEntity) mainHitEntity->Object().SetPosition(hips->Position());
}

}  // namespace Game::Enemy
