// How a fighter moves in each frame: along its path, round obstacles, facing its target, or aside from a friend.

#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/root/BaseNPC.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/RigidBody.h"
#include "player/entity/HitEntity.h"
#include "weapons/MeleeWeapon.h"

namespace Game::Enemy {
namespace {

constexpr float ShortestMove = 0.00001f;  ///< m, below which a direction is none
constexpr float TurnOnSpotSpeed = 0.01f;  ///< of the forward amount, so that it turns almost without a step
/// s in which a runner comes to rest, as the animation's forward amount dies down. He halts that far ahead.
constexpr float BrakingTime = 0.15f;

}  // namespace

void SmartHumanoidController::ProceedMove() {
    Vec3 move = Zero;
    Vec3 look;
    float speed = 0;
    const Vec3 root = rootTransform->Position();
    const Vec3 headHeight = Up * TargetHeightOffset;

    // The way is chosen twice a second, in which a runner covers two metres: each frame decides where he halts.
    if (moveToDestination && !IsWithinStrike()) {
        if (NavMeshAgent && NavMeshAgent->HasPath()) {
            const Vec3 towards = Normalized(Flat(NavMeshAgent->NextCorner() - root));
            move = SmoothVelocityVector(towards);
            if (!attackEnemy) move = CalculateMoveVectorWithObstaclesAvoid(move, true, EvadeTime);
            look = root + move + headHeight;
            speed = moveSpeed;
        } else {
            look = root + rootTransform->Forward() + headHeight;
        }
    } else {
        // Finding the mesh under the agent is a search, and one that has stopped needs no second stop.
        const bool stoppable = NavMeshAgent && NavMeshAgent->IsLive() && !NavMeshAgent->IsStopped();
        if (stoppable && NavMeshAgent->IsOnMesh()) NavMeshAgent->Stop();
        look = enemyTargetPosition + headHeight;
        if (enemyTarget) {
            const Vec3 toTarget = Flat(enemyTargetPosition - root);
            move = Length(toTarget) < ShortestMove ? Zero : Normalized(toTarget);
            moveSpeed = TurnOnSpotSpeed;
        }
    }

    float strafe = 0;
    if (strafeTimer > 0) {
        move = Normalized(Flat(enemyTargetPosition - root));
        strafe = StrafeSideways;
        speed = StrafeForward;
        strafeTimer -= Time::Delta();
    }

    smoothedSpeed += (speed - smoothedSpeed) * std::min(LerpMult * Time::Delta(), 1.f);

    input.CamMove = move * moveSpeed;
    input.InputMove = {strafe, smoothedSpeed, 0};
    input.LookPos = look;
    input.SmoothAimRotation = true;
    input.AimTurn = true;
    input.AttackState = currentAttackState;
    if (AnimationController) AnimationController->Move(input);
    DropSensorStatus();
}

bool SmartHumanoidController::IsWithinStrike() const {
    if (!enemyTarget || !WeaponController) return false;
    const Ref<Weapons::MeleeWeapon> melee = WeaponController->CurrentWeapon().As<Weapons::MeleeWeapon>();
    if (!melee) return false;
    const Ref<RigidBody> body = CurrentControlledNpc()->NPCRigidbody;
    const float braking = body ? Length(Flat(body->Velocity())) * BrakingTime : 0;
    return Length(Flat(enemyTarget->Position() - rootTransform->Position())) <= melee->AttackDistance + braking;
}

Vec3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vec3 currentMoveVector, bool resetEvade,
                                                                    float evadeTime) {
    Vec3 v = currentMoveVector;
    if (evadeTimer > 0) {
        if (stashedMoveVector == Zero) {
            stashedMoveVector = v;
        } else {
            v = stashedMoveVector;
        }
        if (resetEvade) {
            evadeTimer -= Time::Delta();
            if (evadeTimer <= 0) stashedMoveVector = Zero;
        }
    }
    if (frontBlocked) {
        const Vec3 right = Normalized(rootTransform->Right());
        if (leftBlocked) {
            v += right;
        } else if (rightBlocked) {
            v -= right;
        } else {
            v += right;
        }
        v = Normalized(v);
        stashedMoveVector = v;
        evadeTimer = evadeTime;
    }
    return v;
}

Vec3 SmartHumanoidController::SmoothVelocityVector(Vec3 v) {
    velocityFilter.AddSample({v.x, v.z});
    const Vec2 mean = velocityFilter.GetValue();
    const Vec3 flat(mean.x, 0, mean.y);
    return Length(flat) < ShortestMove ? Zero : Normalized(flat);
}

}  // namespace Game::Enemy
