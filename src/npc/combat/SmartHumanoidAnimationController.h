#pragma once

#include "foundation/Game.h"
#include "platform/animation/AnimatorHooks.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/RayHit.h"
#include "player/locomotion/AdvancedSettings.h"
#include "weapons/AttackState.h"

namespace Platform {
class Animator;
class Collider;
class RigidBody;
}  // namespace Platform

namespace Game::Character {
class HitEntity;
}

namespace Game::Enemy {

class BaseNPC;

/// Turns what a fighter wants in a frame into the motion of its body: it turns it, keeps it on the ground, lets it
/// fall, and drives its animator. On the ground the clips move the body; in the air its velocity is steered.
class SmartHumanoidAnimationController final : public Component, public RootMotionHook, public IkHook {
public:
    /// One frame of intent.
    struct Input {
        Vec3 CamMove;    ///< the move in the world, scaled by speed
        Vec3 InputMove;  ///< x strafe, y forward: used while aiming
        Vec3 LookPos;
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Weapons::AttackState AttackState;
    };

    static constexpr float MaxCheckGroundVerticalVelocity = 5;  ///< m/s
    static constexpr float AirSpeed = 6;                        ///< m/s that air control steers toward
    static constexpr float AirControl = 2;                      ///< per second
    static constexpr float AnimSpeedMultiplier = 1;

    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100;  ///< degrees to the look point beyond which a standing body turns to it
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180;  ///< degrees a second, for each radian to turn
    float MovingTurnSpeed = 360;
    float MoveSpeedMultiplier = 1;  ///< on the clips' speed over the ground
    LayerMask GroundLayerMask;
    float GroundClamFault = 0.01f;  ///< m it may float before it is put down
    float GroundCheckHigh = 0.5f;   ///< m of the ray below the feet
    Asset<PhysicsMaterial> ZeroFrictionMaterial;
    Asset<PhysicsMaterial> HighFrictionMaterial;
    float GravityMultiplier = 2;  ///< in the air
    Character::LookAtWeights LookAtWeights;
    std::function<void(float)> OnFallImpactCallback;  ///< with the speed of a landing
    Ref<SceneObject> SmashPrefab;                     ///< only robots have one

    static void Describe(Fields<SmartHumanoidAnimationController>& fields);

    void Init(BaseNPC& controlledNPC);
    void DeInit();

    void Move(const Input& newInput);
    /// The robot's blow on the ground, in front of it. The ignored are spared.
    void Smash(Ref<HitEntity> owner, std::span<const Ref<SceneObject>> ignored);
    /// Something tall that it must not smash stands right before it.
    bool HasRobotInFront() const;
    /// While it is being pulled out of a vehicle.
    bool CantMove() const;

    Ref<SceneObject> LookTarget;  ///< when set, the head looks at it

    bool OnGround() const { return onGround; }
    float ForwardAmount() const { return forwardAmount; }
    float StrafeAmount() const { return strafeAmount; }
    float TurnAmount() const { return turnAmount; }

private:
    void OnRootMotion(const RootMotion& motion) override;
    void OnIk(IkGoals& goals) override;

    void ConvertMoveInput();
    void TurnTowardsLookPoint();
    void ApplyExtraTurnRotation();
    void CheckGroundStatus();
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    void UpdateAnimator();
    bool IsRobot() const;

    Ref<Animator> controlledAnimator;
    Ref<RigidBody> rbody;
    Ref<Collider> mainCollider;
    Ref<SceneObject> rootTransform;

    Input input;
    Vec3 velocity;
    Vec3 lookPos;
    float turnAmount = 0;
    float forwardAmount = 0;
    float strafeAmount = 0;
    bool onGround = true;
    std::vector<RayHit> groundHits;
    std::optional<RayHit> lastGroundHit;
};

}  // namespace Game::Enemy
