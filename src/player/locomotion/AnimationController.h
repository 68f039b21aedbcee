#pragma once

#include "platform/animation/AnimatorHooks.h"
#include "platform/physics/RayHit.h"
#include "player/locomotion/AdvancedSettings.h"
#include "player/locomotion/ObstacleHelper.h"
#include "weapons/AttackState.h"

namespace Platform {
class Animator;
class CapsuleCollider;
class RigidBody;
}  // namespace Platform

namespace Game::RopeNamespace {
class Rope;
}

namespace Game::Vehicle {
enum class VehicleType;
}

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Enemy {
class HumanoidStatusNPC;
}

namespace Game::Character {

class ClimbingSensors;
class Player;
class SurfaceSensor;

/// What a body is doing.
enum class AnimState { Move, MoveAim, Crouch, Death, Obstacle, Jump, WallClimb, GetInOutVehicle, Fly, FlyAim };

/// Moves the hero's body. In each physics step it turns the player's wish into the body's velocity and heading, the
/// size of its capsule and the parameters of its animator. On the ground and in water the clips set the pace, so that
/// feet do not slide. docs/locomotion.md has the whole picture.
class AnimationController final : public Component, public RootMotionHook, public IkHook {
public:
    /// What the player wishes for in one step.
    struct Input {
        Vec3 camMove;    ///< in the world, at most 1 long
        Vec3 inputMove;  ///< the raw stick: x sideways, y forward
        Vec3 lookPos;    ///< the point in the world that the body looks at
        bool crouch = false;
        bool jump = false;
        bool die = false;
        bool reset = false;
        bool smoothAimRotation = false;  ///< turn to the look point gradually
        bool sprint = false;
        bool shootRope = false;
        Weapons::AttackState AttackState;
    };

    enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

    Ref<Animator> MainAnimator;                   ///< found if unset
    Ref<Character::SurfaceSensor> SurfaceSensor;  ///< found if unset
    Ref<SceneObject> CharacterModel;              ///< the visible model under the body
    Ref<SceneObject> lookTarget;                  ///< optional: the head looks at it, whatever the input says
    AdvancedSettings advancedSettings;

    float moveToSprintMultiplier = 0.8f;  ///< the share of the wish that counts without sprint
    float moveSpeedMultiplier = 1;        ///< on the speed of the clips over the ground
    float animSpeedMultiplier = 1;        ///< on how fast they play there

    float jumpPower = 12;          ///< m/s upward at take-off
    float airSpeed = 6;            ///< m/s forward at take-off, and what air control steers toward
    float airControl = 2;          ///< per second
    float gravityMultiplier = 1;   ///< in the air
    bool useGravityMults = false;  ///< no air control, and the next two in place of gravityMultiplier
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float MaxFallSpeed = 110;   ///< m/s
    float jumpToFallSpeed = 3;  ///< m/s downward at which a jump has become a fall

    // Vaults and walls
    LayerMask ObstaclesLayerMask;  ///< what can be vaulted
    bool EnableClimbWalls = false;
    float ClimbingForwardSpeed = 3;   ///< m/s into the wall, which keeps him on it
    float JumpOffTheWallForce = 500;  ///< N·s
    float climbDotParameter = 0.5f;   ///< a surface is a wall while the upward part of its normal is smaller

    // Flight
    bool UseSuperFly = false;
    std::vector<Ref<SceneObject>> FlyInputs;  ///< the buttons that start and end it
    float FlyInputsCD = 1;                    ///< s for which they are hidden after either
    float SuperFlyDefaultSpeed = 10;          ///< m/s, before upgrades
    float SuperFlyDefaultSprintSpeed = 30;
    float MaxAngleNearTheGround = 5;  ///< degrees of pitch
    float FlyRotationLerpMult = 10;   ///< per second: how fast he comes upright and faces the view
    bool RDCollInvulOnFly = false;    ///< collisions do not knock him out of the air
    bool RDExpInvulOnFly = false;     ///< nor do explosions
    bool KeepFlyingAfterRagdoll = true;
    float MaxHigh = 100;              ///< m above which flight hurts
    float OverHighDamagePerTic = 25;  ///< per second up there

    // Long falls
    float fallToGlideSpeed = 10;       ///< m/s downward from which he glides
    float MinHeightForGlide = 5;       ///< m that must be free below him then
    float superheroAirSpeed = 5;       ///< m/s forward in a glide
    float superheroFastAirSpeed = 10;  ///< m/s more, the way he is steered
    bool useSuperheroLandings = false;

    // The rope
    bool useRope = false;
    bool UseRopeWhileFlying = false;
    Ref<RopeNamespace::Rope> rope;
    std::vector<Ref<SceneObject>> ShootRopeButtons;  ///< hidden while he aims or lacks the stamina
    Ref<SceneObject> SprintButton;                   ///< hidden on the rope and on a wall
    LayerMask WallsLayerMask;                        ///< what he can fly to
    LayerMask DragLayerMask;                         ///< what he can pull
    LayerMask DoNotShootThroughThisLayerMask;
    float maxRopeXZDistance = 100;  ///< m over the ground
    float StaminaCost = 0;          ///< of a shot that holds
    float cooldownTime = 1;         ///< s between two shots
    float ropeExpandTime = 0.2f;    ///< s
    float ropeStraighteningTime = 0.2f;
    float flyStartDelay = 0.4f;            ///< s from the shot to the pull on him
    Vec3 targetOffset{0, 1, 0};            ///< from where his feet fly to, up to the hook
    float ropeStartForce = 1000;           ///< N·s
    float ropeForce = 800;                 ///< N
    float ropeFinishSteps = 10;            ///< he is put on the wall when it is this many physics steps away
    float airControlAfterRope = 2;         ///< in place of airControl once he has let go
    float dragDelay = 0.5f;                ///< s from the shot to the yank
    float dragVerticalSpeedComponent = 5;  ///< m/s

    bool AnimOnGround = false;
    bool IsSuperFlying = false;
    bool tweakStart = false;  ///< set by a clip, for the vehicle that is being entered to clear

    Event<> JumpEvent;  ///< at every take-off
    Event<> StartSuperFlyEvent;
    Event<> StopSuperFlyEvent;
    /// At a landing, with the velocity of the fall along the body's own axes.
    Callback<Vec3> OnFallImpactCallback;

    /// With this explosion, a body smashes the ground in place of every blow but those at a robot or a player.
    Ref<SceneObject> SmashPrefab;
    Vec3 SmashOffset = Forward;  ///< m, along the body's axes

    static void Describe(Fields<AnimationController>& fields);

    /// Like the next two, it may be called any number of times, in any state.
    void Initialization();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    /// After the model has changed.
    void SetUpAnimator();
    void SetAnimator(Ref<Animator> newAnimator) { MainAnimator = newAnimator; }
    void UpdatePlayerStats();

    /// One physics step.
    void Move(const Input& controllerInput);
    /// Back to standing on the ground, whatever it was doing.
    void Reset();
    void ResetFallVelocity() { prevFallVelocity = Zero; }
    /// Lets the body coast on with its velocity, for as long as that is high.
    void StartSliding() { sliding = true; }
    /// Ends a vault, if one is under way. Its clip calls this.
    void ClimbEnd();
    void Smash();

    // Switching one of these two off takes effect in a flight that is under way.
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    void SetFlyInputsActive(bool active);
    void SetRopeButtonsActive(bool active);
    void ResetDrag();
    void ResetCollisionNormal();
    void SetCapsuleToVertical();

    /// x is moveSpeedMultiplier, and y animSpeedMultiplier.
    Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Vec2 multipliers);

    AnimState CurAnimState() const { return animState; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsObstacleClimbing() const { return animState == AnimState::Obstacle; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsAming() const { return isAiming; }
    bool IsGliding() const { return gliding; }
    bool RopeIsActive() const { return ropeState != RopeShootState::Default; }
    bool FlyNearWalls() const { return flyNearWalls; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    bool CanStartSuperFly() const { return !IsWallClimbing() && !IsObstacleClimbing() && !RopeIsActive(); }
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;

    // Getting into and out of vehicles. While one of these animations runs, the clips do not move the body.
    void GetInOutVehicle(Vehicle::VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                         bool jumpInAir);
    void StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    /// Takes control from the player until ExitAnimEnd.
    void ExitAnimStart();
    void ExitAnimEnd();
    void ExitAnimEndDelay(float delay) { CallAfter(delay, &AnimationController::ExitAnimEnd); }

private:
    /// The controller works in physics steps only, also when it is reset between two.
    static constexpr float Step = Time::StepLength;

    void OnPhysicsStep() override;
    void OnDisabled() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnRootMotion(const RootMotion& motion) override;
    void OnIk(IkGoals& goals) override;

    void ComponentInitialize();
    void StartTweak() { tweakStart = true; }
    bool IsSwimming() const;
    bool HasMoveWish() const { return LengthSquared(input.camMove) > 0; }
    /// Leaves only its heading.
    void SetUpright();

    // The state and the heading
    void UpdateAnimState();
    void PreventStandingInLowHeadroom();
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    bool CanRotate() const;
    void ApplyExtraTurnRotation();
    /// Degrees to the right.
    float AngleToLookPoint() const;
    /// How much of that angle is turned in one step.
    float AimTurnShare() const;
    void ScaleCapsule();

    // The ground and the air
    void AnimOnGroundCheck();
    bool TouchesGround(bool wasOnGround) const;
    std::optional<float> RestingHeight(Vec3 place) const;
    bool ShouldStickToTheGround() const;
    void StickToTheGround();
    void SetFriction();
    void ApplyRootMotion();
    void HandleGroundedVelocities();
    bool CanJump() const;
    bool HaveCeilingAboveHead() const;
    void HandleAirborneVelocities();

    // Vaults and walls
    bool CanClimb() const;
    void CheckObstacle();
    void ClimbStart();
    void CheckWallClimb();
    void HoldOnToWall();
    void JumpOffTheWall();
    void SetHasWall(bool found);
    void ShowWallToCamera() const;
    bool IsClimbAngle(Vec3 normal) const;
    void ApplyClimbingMotion();

    // Flight and gliding
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    void HoldCollisionInvul(bool hold);
    void HoldExplosionInvul(bool hold);
    void HideFlyInputs();
    void ShowFlyInputs() { SetFlyInputsActive(UseSuperFly); }
    void SuperFlyMovement();
    void TurnInFlight(bool steers, bool isLow);
    Vec3 FlightCourse(Vec3 view, bool isLow) const;
    void SetCapsuleToHorizontal();
    bool EnoughHeightForGlide() const;
    void SetGliding(bool setGliding);

    // The rope
    bool CanUseRope() const;
    /// He is on his way to a wall, or about to be.
    bool RopePulls() const { return ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying; }
    void HandleRopeStage();
    bool WantsRopeShot() const;
    bool RopeAnimationsFinished() const;
    void ShootRope();
    bool FindRopeTarget(const Ray& ray, float reach);
    Vec3 TargetDirection() const { return Normalized(target.Point - Position()); }
    float TargetDistance() const { return Distance(target.Point, Position()); }
    void BeginRopeStage(RopeShootState stage);
    void BeginRopeFlyStage();
    void RopeFlyStart();
    void RopeFlying();
    void OnRopeContact(const Contact& contact);
    void RopeFlyFinish();
    /// Ends a flight or a drag, if one is under way.
    void RopeFlyCancel();
    void LeaveRopeCamera();
    void HideShowButtons();
    void BeginDragStage();
    void Drag();
    void DragPerson(Enemy::HumanoidStatusNPC& person) const;
    void DragRagdollPart(RigidBody& part) const;
    void PushBody(RigidBody& body, float directionMultiplier, float upMultiplier, Vec3 offset) const;
    /// The change of velocity that the rope gives its target.
    Vec3 Yank(float directionMultiplier, float upMultiplier) const;

    // The animator
    void UpdateAnimator();
    void UpdateGaitParameters();
    void UpdateAirParameters();
    void UpdateAttackParameters();
    bool HasRobotInFront() const;
    void EndExitAnimWithClip();

    Ref<RigidBody> rbody;
    Ref<CapsuleCollider> capsule;
    Ref<Player> player;
    Ref<WeaponController> weaponController;
    Ref<ClimbingSensors> climbingSensors;
    float originalHeight = 0;  ///< m, of the capsule
    float defaultDrag = 1;

    Input input;
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;  ///< what it returns to: Move or Fly
    Vec3 velocity;                             ///< read from the body as a step begins, and written back as it ends
    float forwardAmount = 0;
    float strafeAmount = 0;
    float turnAmount = 0;  ///< radians to the right
    Vec3 lookPos;

    // What the clips did in the latest frame.
    Vec3 rootVelocity;       ///< along the body's own axes
    float rootTurnRate = 0;  ///< degrees a second

    float lastAirTime = 0;
    Vec3 prevFallVelocity;  ///< along the body's own axes, as of a few steps ago
    int stepsSinceFallSample = 0;
    bool sliding = false;

    bool isAiming = false;
    bool meleePerformed = false;
    float meleeWeaponAttackSpeedMultipler = 1;
    bool isGetinOutState = false;

    bool startClimbEvent = false;  ///< the vault is moving him
    Obstacle obstacle;             ///< what the latest jump found in front of him
    Vec3 obstacleVelocity;
    float climbVelocity = 1;
    bool hasWall = false;
    Vec3 wallNormal;           ///< zero until he touches it
    bool reverseTurn = false;  ///< he is in a corner

    // m/s, with upgrades.
    float SuperFlySpeed = 10, SuperFlyBackwardsSpeed = 5, SuperFlyStrafeSpeed = 5, SuperFlySprintSpeed = 30;
    bool holdsCollInvul = false;
    bool holdsExpInvul = false;
    Vec3 collisionNormal;  ///< of the building that he flies against
    bool flyNearWalls = false;
    bool resetNearWalls = false;  ///< report a wall for one step, which makes the Player set the camera anew
    bool gliding = false;

    RopeShootState ropeState = RopeShootState::Default;
    RayHit target;
    Vec3 movingTargetOffset;  ///< from the dragged object to the hook
    float cooldownStartTime = 0;
    float ropeStageStartTime = 0;
    float activateTimer = 0;        ///< s for which a rope button has waited to be shown
    bool flyCameraEnabled = false;  ///< from the rope's first pull until he has arrived somewhere
    std::vector<RayHit> ropeHits;   ///< only to save allocations
};

}  // namespace Game::Character
