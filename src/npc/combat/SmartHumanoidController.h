#pragma once

#include "camera/input/InputFilter.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "npc/combat/SmartHumanoidAnimationController.h"
#include "npc/controllers/BaseControllerNPC.h"
#include "platform/navigation/Navigation.h"
#include "weapons/WeaponTypes.h"

namespace Platform {
class Collider;
class NavigationAgent;
}  // namespace Platform

namespace Game::Character {
class HitEntity;
}

namespace Game::Enemy {

class BaseStatusNPC;
class SmartHumanoidWeaponController;

/// The fighting behaviour, lent to a few NPCs at a time by the traffic manager's combat slots. It keeps three lists of
/// possible targets: those who attacked it, and two of those it has seen. Twice a second it picks the nearest, and
/// by its temper fights or flees; every frame it walks its path, aims and strikes through its two helpers.
class SmartHumanoidController final : public BaseControllerNPC {
public:
    enum class ActionState { None, Waypoints, Enemy, RunOut };

    static constexpr float TargetHeightOffset = 1.4f;         ///< m above the ground where it looks
    static constexpr float LerpMult = 2;                      ///< per second, of the speed's smoothing
    static constexpr float TargetCornersError = 1;            ///< m between the next corner and the goal for a shot
    static constexpr float AimDelay = 2;                      ///< s it keeps aiming after the gun stopped
    static constexpr float StrafeTime = 1;                    ///< s it steps aside from a friend in the line of fire
    static constexpr float BackToTargetSearchingTime = 0.5f;  ///< s without a target before it starts to search
    static constexpr float BackToDummyTime = 3;               ///< s of search before it gives up
    static constexpr float EvadeTime = 1;                     ///< s it keeps to a sidestep round an obstacle
    static constexpr int RunOutEvadeTime = 5;
    static constexpr int AirAttackDistanceCounter = 2;  ///< times the reach against a target in the air
    static constexpr float SlowUpdatePeriod = 0.5f;     ///< s
    static constexpr float FlyingCheckHigh = 1;         ///< m² of height above the ground from which one flies
    static constexpr float NeutralFleeHealthShare = 0.3f;

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Neutral;  ///< taken from the NPC on Init
    float WalkSpeed = 0.5f;
    float RunSpeed = 1;                ///< of the animation's forward amount
    float SprintDurationTime = 2;      ///< s; taken from the NPC on Init
    float RangeAttackDistance = 15;    ///< m; the last gun of its kit sets it on Init
    float MeleeWeaponDistance = 2;     ///< m within which it takes a melee weapon
    float MeleeAttackDistance = 3.4f;  ///< m within which it swings
    bool IsFCKingManiac = false;       ///< also attacks those it sees who are merely neutral
    bool VehiclesAsTargets = false;
    /// Of the animation's strafe and forward amounts while it steps out of a friend's line of fire.
    float StrafeSideways = 0.8f;
    float StrafeForward = 0;
    Ref<SmartHumanoidAnimationController> AnimationController;
    Ref<SmartHumanoidWeaponController> WeaponController;
    Ref<Collider> AutoAimTrigger;  ///< on while it fights
    Ref<NavigationAgent> NavMeshAgent;

    static void Describe(Fields<SmartHumanoidController>& fields);

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    /// Lets it give up and go back to its quiet behaviour once it has lost every target. Only a combat slot arms it.
    void InitBackToDummyLogic();

    /// Whoever attacked it, unless a friend; also a target in sight.
    void AddPersonalTarget(Ref<HitEntity> newTarget);
    /// Refused for friends, itself and what it carries.
    void AddTarget(Ref<HitEntity> newTarget, bool toSecondary);
    /// The hero leaving its sight is never forgotten.
    void RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine);

    /// The nearest suitable target: whoever attacked it first, else whom it sees. `minRange` is in square metres.
    Ref<HitEntity> FindNearesEnemyTarget(float& minRange);
    Ref<HitEntity> EnemyTarget() const { return enemyTarget; }
    ActionState CurrentActionState() const { return currentActionState; }
    float AttackDistance() const { return attackDistance; }
    float FollowDistance() const { return attackDistance - 2; }

    /// Where a ray straight down from the point meets the ground; the point itself where it meets nothing.
    Vec3 ProjectionOnGround(Vec3 targetPoint, float maxDistance = Infinity) const;
    /// Nothing on the ground's layers between their aim points. Vehicles hide nobody who sits in one, nor themselves.
    bool TargetInSightLine(const HitEntity& target) const;
    /// The target sits at a vehicle's wheel.
    static bool EnemyTargetInCar(const HitEntity& target);
    /// What the sight sensor has found of a vehicle: its driver, or the vehicle itself when that shields him.
    void AddVehicleTargets(Collider& other);
    /// Square metres from its root.
    float RangeToPoint(Vec3 point) const;

private:
    struct TargetFilter;

    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // The decisions, twice a second
    void SlowUpdate();
    void UpdateEnemyState(float minRangeToTarget);
    void UpdateEnemyLostState();
    void SearchForTarget();
    void RunAwayFromTarget(Ref<HitEntity> target);
    void SwitchOnComfortWeapon(float rangeToClosestTarget);
    void ChangeWeaponType(WeaponArchetype newWeaponArchetype, void (SmartHumanoidController::*callback)());
    void OnRangedInHand();
    void OnMeleeInHand();
    bool CalculatePathToPoint(Vec3 toPoint);
    void SetNavMeshPath(const NavigationPath& newPath);

    // The targets
    Ref<HitEntity> ChooseFrom(std::vector<Ref<HitEntity>>& list, bool personal, bool toSecondary, float& minRange);
    bool PassesFilter(const HitEntity& target, bool personal) const;
    bool StandsForPlayer(const HitEntity& target) const;
    void DropFromLists(const Ref<HitEntity>& target);
    float RangeToEntity(const HitEntity& target) const;
    Vec3 ClosestPointOf(const HitEntity& target) const;
    /// An armoured vehicle's driver cannot be hurt, so the vehicle is attacked instead.
    static Ref<HitEntity> ThroughArmour(const Ref<HitEntity>& target);
    static bool IsVehiclePart(const HitEntity& target);
    void PlayerSeatReturned(SceneObject& seat);

    // The hits
    void ResetSearchTimer(Ref<HitEntity> disturber);
    void AggroOnHitEvent(Ref<HitEntity> disturber);
    /// Ammunition of the gun in hand, or a transformer's energy.
    void DropGunOnDeath();
    bool IsFriend(const HitEntity& target) const;

    // Every frame
    void UpdateAttack(AttackState& attackState);
    void ProceedMove();
    /// With a melee weapon in hand, the target stands within its reach: it goes no nearer, or its blows would pass
    /// through him and its body push into his.
    bool IsWithinStrike() const;
    Vec3 CalculateMoveVectorWithObstaclesAvoid(Vec3 currentMoveVector, bool resetEvade, float evadeTime);
    Vec3 SmoothVelocityVector(Vec3 v);

    std::vector<Ref<HitEntity>> personalTargets;
    std::vector<Ref<HitEntity>> targetInSightSensor;
    std::vector<Ref<HitEntity>> secondaryTargetInSightSensor;

    Ref<BaseStatusNPC> currentStatus;
    Ref<SceneObject> rootTransform;
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false;
    bool moveToDestination = false;
    Ref<HitEntity> enemyTarget;
    float rangeToNearestTarget = 0;  ///< m²
    InputFilter velocityFilter{10, 1};
    float moveSpeed = 1;
    float smoothedSpeed = 0;
    SmartHumanoidAnimationController::Input input;
    Vec3 enemyTargetPosition;  ///< the target's point on the ground, or where it was last
    float attackDistance = 0;  ///< m
    bool previousAim = false;
    float lastAimTime = 0;  ///< s of game time
    bool smoothAim = false;
    AttackState currentAttackState;
    float strafeTimer = 0;            ///< s
    float BackToTargetSearching = 0;  ///< s
    bool changeOnDummy = false;
    float SearchingStartTime = 0;  ///< s of game time; 0 while it is not searching
    Vec3 stashedMoveVector;
    float evadeTimer = 0;  ///< s
    LayerMask bigDynamicLM;
    LayerMask smallDynamicLM;
    LayerMask groundLM;                      ///< what a ray down to the ground, or a line of sight, meets
    std::vector<Ref<HitEntity>> choiceCopy;  ///< the list being chosen from, which the choice may change
    NavigationPath path;
    SlowUpdateProc slowUpdateProc{this, &SmartHumanoidController::SlowUpdate, SlowUpdatePeriod};
};

}  // namespace Game::Enemy
