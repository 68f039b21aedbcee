// The fighter's life: taken, given up, and every frame. The decisions and the targets have files of their own.

#include "npc/combat/SmartHumanoidController.h"

#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerManager.h"
#include "weapons/RangedWeapon.h"

namespace Game::Enemy {

// Binds the controller to one NPC, drives it, and frees it for the next. Init takes the status and
// the root, listens for hits and death and starts the helpers; DeInit undoes this and empties the
// lists, timers and flags, since the same object is lent out again. In between, hits become
// personal targets, OnPhysicsStep paces the decisions, and OnFrame turns their outcome, such as
// attackEnemy, into attack and then movement. Neither step does anything before Init.
void SmartHumanoidController::Describe(Fields<SmartHumanoidController>& fields) {
    using Self = SmartHumanoidController;
    fields.Extends<BaseControllerNPC>();
    fields.Add("DebugLog", &Self::DebugLog);
    fields.Add("NPCActionType", &Self::NPCActionType);
    fields.Add("WalkSpeed", &Self::WalkSpeed, AtLeast(0));
    fields.Add("RunSpeed", &Self::RunSpeed, Above(0));
    fields.Add("SprintDurationTime", &Self::SprintDurationTime, AtLeast(0));
    fields.Add("RangeAttackDistance", &Self::RangeAttackDistance, Above(0));
    fields.Add("MeleeWeaponDistance", &Self::MeleeWeaponDistance, AtLeast(0));
    fields.Add("MeleeAttackDistance", &Self::MeleeAttackDistance, Above(0));
    fields.Add("IsFCKingManiac", &Self::IsFCKingManiac);
    fields.Add("VehiclesAsTargets", &Self::VehiclesAsTargets);
    fields.Add("StrafeSideways", &Self::StrafeSideways, Between(-1, 1));
    fields.Add("StrafeForward", &Self::StrafeForward, Between(-1, 1));
    fields.Add("AnimationController", &Self::AnimationController);
    fields.Add("WeaponController", &Self::WeaponController);
    fields.Add("AutoAimTrigger", &Self::AutoAimTrigger);
    fields.Add("NavMeshAgent", &Self::NavMeshAgent);
    fields.Watch("personalTargets", &Self::personalTargets);
    fields.Watch("targetInSightSensor", &Self::targetInSightSensor);
    fields.Watch("secondaryTargetInSightSensor", &Self::secondaryTargetInSightSensor);
    fields.Watch("currentActionState", &Self::currentActionState);
    fields.Watch("enemyTarget", &Self::enemyTarget);
    fields.Watch("rangeToNearestTarget", &Self::rangeToNearestTarget);
    fields.Watch("attackEnemy", &Self::attackEnemy);
    fields.Watch("moveToDestination", &Self::moveToDestination);
    fields.Watch("enemyTargetPosition", &Self::enemyTargetPosition);
    fields.Watch("attackDistance", &Self::attackDistance);
    fields.Watch("currentAttackState", &Self::currentAttackState);
    fields.Watch("strafeTimer", &Self::strafeTimer);
    fields.Watch("BackToTargetSearching", &Self::BackToTargetSearching);
    fields.Watch("changeOnDummy", &Self::changeOnDummy);
    fields.Watch("SearchingStartTime", &Self::SearchingStartTime);
    fields.Watch("evadeTimer", &Self::evadeTimer);
}

void SmartHumanoidController::OnCreated() {
    velocityFilter.Reset({});
}

void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    if (const Ref<SpecificNPCLinks> links = controlledNPC.SpecificNpcLinks) {
        NPCActionType = links->SmartActionType;
        SprintDurationTime = links->SmartSprintTime;
    }
    currentStatus = controlledNPC.StatusNpc;
    // Both listeners need currentStatus, so it is set just above; DeInit removes them from the
    // same status before letting go of it.
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::AggroOnHitEvent);
    currentStatus->DiedEvent.Add(this, &SmartHumanoidController::DropGunOnDeath);
    rootTransform = controlledNPC.Object();
    if (AnimationController) AnimationController->Init(controlledNPC);
    if (WeaponController) WeaponController->Init(controlledNPC);
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(true);
    if (NavMeshAgent) NavMeshAgent->SetEnabled(true);
    if (WeaponController) {
        // Each gun overwrites the one before, so the last in the kit counts: 30 m and then 15 m
        // leaves 15. A kit without guns leaves the value as it was.
        for (const Ref<Weapon>& weapon : WeaponController->Weapons) {
            if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>())
                RangeAttackDistance = gun->RangedFireDistanceNPC;
        }
    }
    bigDynamicLM = LayerMask::Of("BigDynamic");
    smallDynamicLM = LayerMask::Of("SmallDynamic");
    // Where the hero's body finds what it stands on, so that both agree on where the ground is.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Character::AnimationController> hero = players ? players->DefaulAnimationController() : nullptr;
    // The hero's mask comes first, then that of its own animation controller; the named layers
    // serve when there is neither.
    groundLM = hero                  ? hero->ObstaclesLayerMask
               : AnimationController ? AnimationController->GroundLayerMask
                                     : LayerMask::Of("Terrain", "SimpleStaticObject", "ComplexStaticObject");
}

void SmartHumanoidController::DeInit() {
    // changeOnDummy alone tells that this third listener was added, so it is read before it is
    // cleared, and while currentStatus is still held.
    if (changeOnDummy) currentStatus->OnHitEvent.Remove(this, &SmartHumanoidController::ResetSearchTimer);
    BackToTargetSearching = 0;
    changeOnDummy = false;
    if (currentStatus) {
        currentStatus->OnHitEvent.Remove(this, &SmartHumanoidController::AggroOnHitEvent);
        currentStatus->DiedEvent.Remove(this, &SmartHumanoidController::DropGunOnDeath);
    }
    currentStatus = nullptr;
    rootTransform = nullptr;
    previousAim = false;
    smoothAim = false;
    evadeTimer = 0;
    strafeTimer = 0;
    stashedMoveVector = Zero;
    // The next fighter it is lent to sets out from a stand, in its own direction.
    velocityFilter.Reset({});
    smoothedSpeed = 0;
    SearchingStartTime = 0;
    // Left in place, these would set the next fighter on the last one's enemies.
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    enemyTarget = nullptr;
    attackEnemy = moveToDestination = false;
    currentActionState = ActionState::None;
    if (AnimationController) AnimationController->DeInit();
    if (WeaponController) WeaponController->DeInit();
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(false);
    if (NavMeshAgent) NavMeshAgent->SetEnabled(false);
    path.Corners.clear();
    path.Polygons.clear();
    BaseControllerNPC::DeInit();
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // A second call does nothing: it would add the listener again, while DeInit asks for one
    // removal, and would restart the countdown.
    if (!IsInited() || changeOnDummy) return;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::ResetSearchTimer);
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

// Any hit, a friend's included, puts the countdown back to its full 0.5 s, so hits that follow
// closer than that keep it from running out.
void SmartHumanoidController::ResetSearchTimer(Ref<HitEntity> /*disturber*/) {
    BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::AggroOnHitEvent(Ref<HitEntity> disturber) {
    AddPersonalTarget(disturber);
}

void SmartHumanoidController::OnPhysicsStep() {
    // The decisions keep to the physics clock, with a period of 0.5 s; aiming and moving run in
    // OnFrame and use the latest decision in between.
    if (IsInited()) slowUpdateProc.ProceedOnFixedUpdate();
}

void SmartHumanoidController::OnFrame() {
    // While it cannot move, the whole frame is skipped: no attack, and the countdowns in
    // ProceedMove stand still as well.
    if (!IsInited() || (AnimationController && AnimationController->CantMove())) return;
    // It rides on the root, which the body moves.
    Object().SetLocalPose({});
    // The order matters: UpdateAttack gets the fresh state by reference and may change it, and
    // ProceedMove then hands the result to the animation.
    currentAttackState = WeaponController ? WeaponController->UpdateAttackState(attackEnemy) : AttackState{};
    UpdateAttack(currentAttackState);
    // Asked again because an attack that ended in DeInit would leave rootTransform null, which
    // ProceedMove reads at once.
    if (IsInited()) ProceedMove();
}

}  // namespace Game::Enemy
