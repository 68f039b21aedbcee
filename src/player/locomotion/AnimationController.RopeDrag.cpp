// The rope on something loose, which is yanked toward the hero.

#include "player/locomotion/AnimationController.h"
#include "city/props/PseudoDynamicObject.h"
#include "city/traffic/TrafficManager.h"
#include "npc/controllers/BaseControllerNPC.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"
#include "player/locomotion/BodyParameters.h"
#include "player/rope/Rope.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Character {
namespace {

constexpr float RagdollPull = 6;  ///< both ways: the hips have to take all the limbs with them
constexpr float LoosePull = 1.5f;
constexpr int DeepestLimb = 20;  ///< parents between a part of a ragdoll and its hips

/// m/s toward the hero. It is greatest from 50 m, and a rope of over 100 m must not hurl things away.
float ForceScale(float distance) {
    return std::max(-0.01f * distance * distance + distance - 1, -1.f);
}

Ref<RigidBody> HipsOf(Ref<SceneObject> part) {
    for (int depth = 0; part && depth <= DeepestLimb; ++depth, part = part->Parent()) {
        if (part->Name() == "hips") return part->Get<RigidBody>();
    }
    return nullptr;
}

}  // namespace

void AnimationController::BeginDragStage() {
    SceneObject& object = target.Collider->Object();
    movingTargetOffset = target.Point - object.Position();
    rope->ShootMovingTarget(object, movingTargetOffset, ropeExpandTime, ropeStraighteningTime);
    BeginRopeStage(RopeShootState::DragStarting);
    MainAnimator->SetTrigger(BodyParameters::ShootRopeDrag);
}

void AnimationController::Drag() {
    if (Time::Now() <= ropeStageStartTime + dragDelay) return;
    rope->Decrease();
    ropeState = RopeShootState::Default;
    if (!target.Collider || !target.Collider->Object().IsActive()) return;

    const SceneObject& object = target.Body ? target.Body->Object() : target.Collider->Object();
    const Ref<RigidBody> own = object.Get<RigidBody>();
    if (const Ref<PseudoDynamicObject> prop = object.Get<PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic().AddForceAt(Yank(1, 1), object.Position() + movingTargetOffset, Push::VelocityChange);
    } else if (const Ref<Enemy::HumanoidStatusNPC> person = object.Get<Enemy::HumanoidStatusNPC>()) {
        // One who cannot fall keeps his feet, and is let go.
        if (person->Ragdollable) DragPerson(*person);
    } else if (own && object.Layer() == Layers::Named("SmallDynamic")) {
        DragRagdollPart(*own);
    } else if (const Ref<RigidBody> body = object.GetInParents<RigidBody>()) {
        // A car comes with its brakes off, rolling.
        const auto vehicle = body->Get<Vehicle::DrivableVehicle>();
        if (vehicle && vehicle->GetVehicleType() == Vehicle::VehicleType::Car) {
            for (const Ref<Wheel>& wheel : body->GetAllInChildren<Wheel>()) wheel->SetBrakeTorque(0);
        }
        PushBody(*body, LoosePull, 1, movingTargetOffset);
    }
}

/// Whoever is yanked off his feet means to fight once he is up, unless he fights already: meanwhile he waits in the
/// pose of one who aims, in the queue for a combat slot.
void AnimationController::DragPerson(Enemy::HumanoidStatusNPC& person) const {
    using Type = Enemy::BaseNPC::NPCControllerType;
    const Ref<Enemy::BaseNPC> npc = person.Npc();
    if (npc && npc->CurrentControllerType() != Type::Smart) {
        const Ref<Enemy::BaseControllerNPC> live = npc->ChangeController(Type::Waiting);
        if (live && npc->CurrentControllerType() == Type::Waiting) live->ChangeWaitState(WaitingType::FakeAiming);
        if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::IfAny())
            traffic->EnrollSmartSlotQueue(npc);
    }
    person.ReplaceOnRagdoll(/*canWakeUp=*/true);
    const Ref<SceneObject> hips = person.GetRagdollHips();
    if (!hips) return;
    if (const Ref<Enemy::RagdollWakeUper> wakeUper = hips->GetInChildren<Enemy::RagdollWakeUper>())
        wakeUper->SetRagdollWakeUpStatus(false);
    if (const Ref<RigidBody> body = hips->Get<RigidBody>()) PushBody(*body, RagdollPull, RagdollPull, Zero);
}

void AnimationController::DragRagdollPart(RigidBody& part) const {
    const Ref<RigidBody> hips = HipsOf(part.Object());
    if (!hips) return PushBody(part, LoosePull, 1, movingTargetOffset);
    const Ref<Enemy::RagdollWakeUper> wakeUper = hips->GetInChildren<Enemy::RagdollWakeUper>();
    if (wakeUper && wakeUper->CurrentState != Enemy::RagdollState::Ragdolled) wakeUper->SetRagdollWakeUpStatus(false);
    PushBody(*hips, RagdollPull, RagdollPull, hips->Position() - part.Position());
}

void AnimationController::PushBody(RigidBody& body, float directionMultiplier, float upMultiplier, Vec3 offset) const {
    body.SetVelocity(Zero);
    body.AddForceAt(Yank(directionMultiplier, upMultiplier), body.Position() + offset, Push::VelocityChange);
}

Vec3 AnimationController::Yank(float directionMultiplier, float upMultiplier) const {
    return Up * (dragVerticalSpeedComponent * upMultiplier) -
           TargetDirection() * (ForceScale(TargetDistance()) * directionMultiplier);
}

}  // namespace Game::Character
