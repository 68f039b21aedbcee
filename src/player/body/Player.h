#pragma once

#include "camera/input/InputFilter.h"
#include "player/body/Human.h"

namespace Platform {
class NavigationAgent;
}

namespace Game {
class StatsManager;
}

namespace Game::Enemy {
class DriverStatus;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Character {

/// What the player wants the hero to be doing. What his body is doing is AnimationController's AnimState.
enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

/// The hero. In each physics step it reads the controls, keeps stamina and health, tells the camera, and hands the
/// player's wish to the AnimationController, which moves the body.
class Player final : public Human {
public:
    static constexpr float FallVelocityTreshhold = 10;        ///< m/s above which a landing hurts
    static constexpr float StaminaRefillDelayTimeout = 1.5f;  ///< s after an effort before stamina returns

    std::shared_ptr<StatsManager> stats;
    Ref<Platform::AudioSource> StaminaAduioSource;  ///< optional: his panting
    bool WalkByDefault = false;                     ///< the walk input then makes him run
    // Per second, but for the jump.
    float StaminaPerSprint = 0.4f;
    float StaminaPerFlySprint = 0.4f;  ///< comes from the stats
    float StaminaPerSwim = 0.4f;
    float StaminaPerJump = 5;
    float TriggerSpeed = 5;           ///< m/s from which a superhero landing shakes the ground
    Vec3 TriggerSpeedMults{0, 1, 0};  ///< how much each axis counts toward that
    bool UseSuperLandingExplosion = false;
    Ref<SceneObject> LandingExplosionPrefab;
    Vec3 LandingExplosionOffset{0, 0.03f, 0};  ///< from the ground under him
    std::vector<Asset<AudioClip>> FlySounds;
    std::string LevelUpVisualEffect = "Object_Based/Character_Based/Level_Up/Small";

    // Vehicles
    static constexpr float MoveToCarTimeout = 10;      ///< s of walking to a vehicle, after which he is put in it
    static constexpr float BlocketMoveToCarSpeed = 7;  ///< km/h forward above which the walk's clock stands still
    static constexpr float RangeToStop = 15;           ///< m from the vehicle at which he gives up the walk
    static constexpr float DistanceForDoor = 0.5f;     ///< m², of the squared distance at which the door is reached

    bool MoveToCar = false;      ///< he is walking to a vehicle by himself
    Ref<SceneObject> CarToMove;  ///< the door point that he walks to
    float MoveToCarTimer = 0;    ///< s
    Ref<NavigationAgent> agent;  ///< optional: the walk finds its way round the vehicle with it
    bool enableNavMeshAgentOnEnterInVehicle = false;
    LayerMask BlockedLayerMask;           ///< what keeps a door from opening
    Ref<SceneObject> DriverStatusPrefab;  ///< the seat that stands for him while he drives
    Ref<Enemy::DriverStatus> InitiatedDriverStatus;
    Ref<SceneObject> initiatedDriverStatusGO;
    /// True as he gets in, false as he gets out.
    Event<bool> PlayerGetInOutVehicleEvent;
    Event<> PlayerEnableEvent;
    Event<> PlayerDisableEvent;

    Player();
    static void Describe(Fields<Player>& fields);

    /// May be called any number of times.
    void Initialization(bool setUpHealth = true) override;
    void Resurrect() override;
    Ref<SceneObject> BecomeRagdoll(bool canWakeUp, bool isDrowning) override;

    /// Flight is selected. The AnimationController follows suit in its next step.
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    Ref<Weapons::WeaponController> WeaponController() const;
    bool CheckIsPlayerWeapon(Ref<Weapon> weapon) const;
    void ShowWeapon();
    void AddAmmoForCurrentWeapon();
    /// Where the camera looks, mirrored so that it never points behind him.
    Vec3 LookVector() const;

    /// Takes over the values of the upgrades and of what he wears.
    void UpdateStats(bool resetCurrent);
    /// Heals every body that stands for him, so that a knocked-down hero keeps the heal when he gets up.
    void AddHealth(float amount);
    /// Ends flight.
    void ResetMoveState();
    void ResetControlsPanel();
    void BakeRootModelOnPose(const SceneObject& newPose);
    /// Hurts him for one step, if he is drowning.
    bool CheckDrowning();

    // Into vehicles and out of them, as the interactions manager asks.
    /// Whether the walk to the door may find its way: both he and the vehicle must stand on the navigation mesh, or he
    /// inside the vehicle's outline.
    void NeedEnableNavMeshAgent(Vehicle::DrivableVehicle& vehicle);
    void GetInOutVehicle(bool isInOut, bool force, Vehicle::DrivableVehicle& vehicle, bool crash);
    void EnterToVehicleInstantly(Vehicle::DrivableVehicle& vehicle);
    /// Out at once, `offset` from the vehicle's position, with no clip.
    void ForcedOutOfTheVehicle(Vec3 offset, Vehicle::DrivableVehicle& vehicle);
    /// The jump out of a moving vehicle, which may end as a ragdoll. `lookOnVehicleFirst` changes nothing.
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish, Ref<Vehicle::DrivableVehicle> vehicle);
    /// The seat that takes the hits aimed at the driver, while he is in.
    void ProceedDriverStatus(Vehicle::DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime);
    /// Keeps only his heading.
    void ResetRotation();
    /// Moves him by `offset` once this frame is over.
    void ApplyOffset(Vec3 offset);
    /// The smoothed heading of a walk over the ground; zero when there is none.
    Vec3 SmoothVelocityVector(Vec3 v);

    /// Chooses between the two below. Call it after switching superhero landings.
    void UpdateOnFallImpact();
    void OnFallImpact(Vec3 velocity);
    void OnFallImpactSuperhero(Vec3 velocity);

private:
    // The sub-panels of the character's controls.
    static constexpr int GroundControls = 0;
    static constexpr int FlightControls = 1;

    /// The controls, as of this step.
    struct Inputs {
        Vec2 moveInput;  ///< x sideways, y forward
        bool crouch = false;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
        bool walk = false;
        bool fire = false;
        bool aim = false;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDie() override;
    void OnDieSpecific() override;
    /// The hero leaves nothing behind.
    void DropPickup() override {}
    void OnCollisionSpecific(const Contact& contact) override;
    void VelocityCheck() override;
    void Footsteps() override;
    void OnLevelUp();
    void LandingExplosion();
    void RestoreBody();

    // Vehicles
    /// The walk to a vehicle's door, in place of the stick's movement.
    Vec3 MoveToCarFunction(Vec3 move);
    void EndWalkToCar();
    static bool PushesToMove();
    /// The body's own parts that are off while he sits.
    void SetOnFootParts(bool on);
    void SetSensorsActive(bool on);
    Routine JumpOutRoutine(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                           bool revertYRotateOnFinish, Ref<Vehicle::DrivableVehicle> vehicle);
    Routine ApplyOffsetRoutine(Vec3 offset);
    void DelayedDriverStatusActivator();

    // The surroundings
    void FaceDangers();
    bool CheckSwiming();
    void UpdateDangerBanner();
    void UpdateSwimEffect();
    void StopSwimEffect();
    void PlayFlightSound();

    // Stamina
    void ProceedStamina();
    void WarnOfLowStamina();
    void SpendStamina(float amount);
    void ChangeStaminaForJump() { SpendStamina(StaminaPerJump); }

    // The controls
    void ReadInputs();
    Vec3 MovementVector() const;
    /// Returns whether he aims.
    bool ProceedAttack();
    MoveState NextMoveState(bool aims);
    MoveState ProceedFlightToggle();
    void OnMoveStateChanged(MoveState previous);
    std::string_view CameraConfigName() const;
    void FollowWallsWithCamera();
    void SetCameraConfig(std::string_view name);
    void SetSprintShake(bool on);
    void MoveBody();

    Ref<SceneObject> cam;
    Inputs inputs;
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;  ///< what he returns to: Default or Fly
    float moveStateSwitchTime = 0;                ///< when flight was last toggled
    bool needToSwitchDefMoveState = false;        ///< a toggle waits for its button to be let go
    bool nearWalls = false;
    bool stirsWater = false;
    bool flyingSound = false;
    RandomStream soundChance;
    float staminaRefillDelay = StaminaRefillDelayTimeout;
    SampleFilter<Vec3> velocityFilter{10, 1};
};

}  // namespace Game::Character
