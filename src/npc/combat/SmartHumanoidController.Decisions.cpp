// What a fighter decides twice a second: whom to fight, whether to flee, where to go and with which weapon.

#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/ragdoll/RagdollDamageReciever.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Physics.h"
#include "weapons/Weapon.h"

namespace Game::Enemy {
namespace {

constexpr float GroundProbeLift = 0.01f;  ///< m above the target's feet from which the ray goes down
constexpr float LostPlaceReach = 1;       ///< m from the last place of a lost target at which it stops
constexpr float SearchStep = 1;           ///< m in x and z of a searching step

}  // namespace

// Clears the wish to attack and to move first, so both hold for one pass only unless a branch
// below sets them again.
void SmartHumanoidController::SlowUpdate() {
    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    attackEnemy = moveToDestination = false;

    if (enemyTarget) {
        // Each pass with an enemy in view refills the countdown that must run out before the
        // search starts.
        BackToTargetSearching = BackToTargetSearchingTime;
        switch (NPCActionType) {
            case ActionType::Agressive: UpdateEnemyState(rangeToNearestTarget); break;
            case ActionType::Neutral:
                // With a share of 0.3 and 100 health at most, it fights at 31 and flees at 30.
                if (currentStatus->Health->Current > NeutralFleeHealthShare * currentStatus->Health->Max) {
                    UpdateEnemyState(rangeToNearestTarget);
                } else {
                    RunAwayFromTarget(enemyTarget);
                }
                break;
            case ActionType::Coward: RunAwayFromTarget(enemyTarget); break;
        }
        return;
    }

    if (changeOnDummy && BackToTargetSearching <= 0) {
        SearchForTarget();
        // Giving up hands the NPC to its quiet behaviour, and this one to the pool.
        if (!IsInited()) return;
    } else if (BackToTargetSearching > 0) {
        BackToTargetSearching -= slowUpdateProc.DeltaTime();
    }
    if (currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        currentActionState = ActionState::None;
    }
}

// The change of controller can retire this one, so its callers do nothing after it.
void SmartHumanoidController::RunAwayFromTarget(Ref<HitEntity> target) {
    const Ref<BaseControllerNPC> controller =
        CurrentControlledNpc()->ChangeController(BaseNPC::NPCControllerType::Runner);
    if (const Ref<RunnerHumanoidController> runner = controller ? controller->Get<RunnerHumanoidController>() : nullptr)
        runner->Disturber = target;
}

// The range arrives squared, so it is compared with squared distances throughout.
void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget) {
    const HitEntity& target = *enemyTarget;
    const bool ranged = WeaponController && WeaponController->HaveWeaponWithArchetype(WeaponArchetype::Ranged);
    // Without a gun it cannot hurt someone inside a car from outside, so it flees.
    if (EnemyTargetInCar(target) && !ranged) return RunAwayFromTarget(enemyTarget);
    enemyTargetPosition = ProjectionOnGround(target.Position() + Up * GroundProbeLift);
    const float heightSquared = LengthSquared(target.Position() - enemyTargetPosition);
    // The threshold is held against the squared height: a value of 4 means 2 m above the ground.
    const bool airborne = heightSquared >= FlyingCheckHigh;
    if (WeaponController && WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) {
        attackDistance = airborne ? RangeAttackDistance * AirAttackDistanceCounter : RangeAttackDistance;
    }

    // Standing right below a target higher than the weapon reaches would not help, so no path is
    // sought.
    const bool outOfReachAbove = airborne && heightSquared > attackDistance * attackDistance;
    if (!outOfReachAbove && CalculatePathToPoint(enemyTargetPosition)) {
        SetNavMeshPath(path);
    } else {
        moveToDestination = false;
    }

    // This comes before the range check because a change of weapon also changes attackDistance. It
    // measures to the closest point of the target, which matters for large ones.
    SwitchOnComfortWeapon(Distance(ClosestPointOf(target), rootTransform->Position()));

    TalkingObject::PhraseType phrase = TalkingObject::PhraseType::Alarm;
    if (minRangeToTarget < attackDistance * attackDistance && TargetInSightLine(target)) {
        // Only once the path runs straight to the target: a shot at the next corner would hit the wall.
        const bool straightWay =
            !NavMeshAgent || Distance(NavMeshAgent->NextCorner(), NavMeshAgent->Destination()) <= TargetCornersError;
        // For an airborne target the path ends on the ground below it, so its corners say nothing
        // about the shot.
        attackEnemy = straightWay || airborne;
        // Must follow SetNavMeshPath, which turned the movement on. It stops the approach only
        // once it can attack from here.
        if (attackEnemy && minRangeToTarget < FollowDistance() * FollowDistance()) moveToDestination = false;
        phrase = TalkingObject::PhraseType::Attack;
    }
    CurrentControlledNpc()->TryTalk(phrase);
    currentActionState = ActionState::Enemy;
}

// Runs to the ground position where the enemy was last seen, then drops the enemy state on
// arrival.
void SmartHumanoidController::UpdateEnemyLostState() {
    if (Distance(rootTransform->Position(), enemyTargetPosition) > LostPlaceReach) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::SearchForTarget() {
    // Zero means that no search is under way, so the first call starts the clock.
    if (SearchingStartTime == 0) SearchingStartTime = Time::Now();
    if (Time::Now() - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0;
        const BaseNPC::NPCControllerType quiet = CurrentControlledNpc()->QuietControllerType;
        CurrentControlledNpc()->ChangeController(quiet);
        if (!IsInited()) return;
    }
    // Wanders by at most 1 m along each axis, about 1.4 m diagonally.
    const Vec3 around =
        Position() + Vec3(Random.Range(-SearchStep, SearchStep), 0, Random.Range(-SearchStep, SearchStep));
    if (CalculatePathToPoint(around)) SetNavMeshPath(path);
}

// The weapon in hand

void SmartHumanoidController::SwitchOnComfortWeapon(float rangeToClosestTarget) {
    if (!WeaponController) return;
    const WeaponArchetype inHand = WeaponController->CurrentArchetype();
    // With a melee distance of 3 and a ranged one of 20, a target at 10 m calls for the gun and
    // one at 2 m for melee. At exactly 3 m, or from 20 m on, the weapon in hand stays.
    if (MeleeWeaponDistance < rangeToClosestTarget && rangeToClosestTarget < RangeAttackDistance &&
        inHand != WeaponArchetype::Ranged) {
        ChangeWeaponType(WeaponArchetype::Ranged, &SmartHumanoidController::OnRangedInHand);
    } else if (rangeToClosestTarget < MeleeWeaponDistance && inHand != WeaponArchetype::Melee) {
        ChangeWeaponType(WeaponArchetype::Melee, &SmartHumanoidController::OnMeleeInHand);
    }
}

// The callback runs only if the weapon was activated, so attackDistance keeps matching the weapon
// in hand.
void SmartHumanoidController::ChangeWeaponType(WeaponArchetype newWeaponArchetype,
                                               void (SmartHumanoidController::*callback)()) {
    if (WeaponController && WeaponController->ActivateWeaponByType(newWeaponArchetype)) (this->*callback)();
}

void SmartHumanoidController::OnRangedInHand() {
    attackDistance = RangeAttackDistance;
}

void SmartHumanoidController::OnMeleeInHand() {
    // Otherwise the next UpdateAttack would take the end of aiming for a pause and hold the aim
    // with a melee weapon.
    previousAim = false;
    attackDistance = MeleeAttackDistance;
}

// Holds the aim for AimDelay seconds after it ends, so short breaks do not lower the gun.
void SmartHumanoidController::UpdateAttack(AttackState& attackState) {
    if (previousAim && !attackState.Aim) {
        lastAimTime = Time::Now();
        smoothAim = true;
    }
    // Must store the value before it is forced to true below, or each forced frame would look like
    // a new end of aiming and the delay would never run out.
    previousAim = attackState.Aim;
    if (smoothAim) {
        if (Time::Now() < lastAimTime + AimDelay) {
            attackState.Aim = true;
        } else {
            smoothAim = false;
        }
    }
    if (attackState.RangedAttackState == RangedAttackState::ShootInFriendly) strafeTimer = StrafeTime;
    // Checked before the attack, so an empty gun is swapped for melee first.
    if (WeaponController && !WeaponController->CheckCurrentWeaponAmmoExist())
        ChangeWeaponType(WeaponArchetype::Melee, &SmartHumanoidController::OnMeleeInHand);
    if (attackState.CanAttack && WeaponController) WeaponController->Attack(enemyTarget);
}

// Where it can go and what it sees

Vec3 SmartHumanoidController::ProjectionOnGround(Vec3 targetPoint, float maxDistance) const {
    const auto hit = Physics::Raycast(targetPoint, Down, maxDistance, {groundLM, Triggers::Ignore});
    // Without ground in reach the point itself comes back.
    return hit ? hit->Point : targetPoint;
}

// Leaves its result in the member path, which is worth using only when this returns true.
bool SmartHumanoidController::CalculatePathToPoint(Vec3 toPoint) {
    return NavMeshAgent && NavMeshAgent->IsLive() && NavMeshAgent->FindPath(toPoint, path) && !path.Corners.empty();
}

// Uses the agent unchecked, so call it only after CalculatePathToPoint has succeeded.
void SmartHumanoidController::SetNavMeshPath(const NavigationPath& newPath) {
    NavMeshAgent->SetPath(newPath);
    moveSpeed = RunSpeed;
    moveToDestination = true;
}

bool SmartHumanoidController::TargetInSightLine(const HitEntity& target) const {
    LayerMask blockers = groundLM;
    // The target's own body would block the line if its layer stayed in the mask: small dynamic
    // objects for a ragdoll, big ones for a car.
    if (dynamic_cast<const RagdollDamageReciever*>(&target)) blockers = blockers & ~smallDynamicLM;
    if (EnemyTargetInCar(target) || IsVehiclePart(target)) blockers = blockers & ~bigDynamicLM;
    const Vec3 from = currentStatus->AimPoint(), to = target.AimPoint();
    return !Physics::Linecast(from, to, {blockers, Triggers::Ignore}).has_value();
}

}  // namespace Game::Enemy
