/*
 * Pairs text names with the members of three types and does no work of its own. Each Describe
 * fills the table it is given: Add takes settings and references, Watch takes state such as
 * animState, and Method takes member functions. The names are plain strings that the compiler does
 * not compare with the members, so renaming a member leaves its text name as it was.
 */
#include "player/locomotion/AnimationController.h"
#include "platform/animation/Animator.h"
#include "player/rope/Rope.h"
#include "player/sensors/SurfaceSensor.h"

namespace Game::Character {

void LookAtWeights::Describe(Fields<LookAtWeights>& fields) {
    fields.Add("weight", &LookAtWeights::weight);
    fields.Add("bodyWeight", &LookAtWeights::bodyWeight);
    fields.Add("headWeight", &LookAtWeights::headWeight);
    fields.Add("clampWeight", &LookAtWeights::clampWeight);
}

// The strings keep the members' own spelling, mixed capitals included, as in FlyHeightFactor and
// IdlelookAtWeights.
void AdvancedSettings::Describe(Fields<AdvancedSettings>& fields) {
    fields.Add("stationaryTurnSpeed", &AdvancedSettings::stationaryTurnSpeed);
    fields.Add("movingTurnSpeed", &AdvancedSettings::movingTurnSpeed);
    fields.Add("crouchHeightFactor", &AdvancedSettings::crouchHeightFactor);
    fields.Add("FlyHeightFactor", &AdvancedSettings::FlyHeightFactor);
    fields.Add("WallClimbHeightFactor", &AdvancedSettings::WallClimbHeightFactor);
    fields.Add("autoTurnThresholdAngle", &AdvancedSettings::autoTurnThresholdAngle);
    fields.Add("autoTurnSpeed", &AdvancedSettings::autoTurnSpeed);
    fields.Add("zeroFrictionMaterial", &AdvancedSettings::zeroFrictionMaterial);
    // SetFriction uses this one while he stands on the ground with no wish to move, so that he
    // does not slide. Moving, in the air or in flight he gets the other, so that walls do not hold
    // him.
    fields.Add("highFrictionMaterial", &AdvancedSettings::highFrictionMaterial);
    // Counted from the last check that found him in the air, not from the last jump. With 0.25,
    // one who lands at 10 s can jump again after 10.25 s.
    fields.Add("jumpRepeatDelayTime", &AdvancedSettings::jumpRepeatDelayTime);
    fields.Add("runCycleLegOffset", &AdvancedSettings::runCycleLegOffset);
    // More than footing depends on this mask: the ceiling ray, the height test for a glide and the
    // correction in SetCapsuleToVertical use it too.
    fields.Add("GroundLayerMask", &AdvancedSettings::GroundLayerMask);
    // Works twice in StickToTheGround: as a factor, and as the least pull when he is more than 0.2
    // m off. At a stand with a gain of 5 and steps of 0.02 s, a small gap closes by up to 0.1 * 5
    // * 0.02 = 0.01 m a step, a large one by up to 5 * 5 * 0.02 = 0.5 m.
    fields.Add("groundStickyEffect", &AdvancedSettings::groundStickyEffect);
    // CheckObstacle copies this or the next one when a vault begins, so a change during a vault
    // acts from the following one.
    fields.Add("climbVelocityLow", &AdvancedSettings::climbVelocityLow);
    fields.Add("climbVelocityMedium", &AdvancedSettings::climbVelocityMedium);
    fields.Add("IdlelookAtWeights", &AdvancedSettings::IdlelookAtWeights);
    fields.Add("AimlookAtWeights", &AdvancedSettings::AimlookAtWeights);
    fields.Add("FlyAimlookAtWeights", &AdvancedSettings::FlyAimlookAtWeights);
    fields.Add("DefaultSpeedMult", &AdvancedSettings::DefaultSpeedMult);
    fields.Add("UnderWaterSpeedMult", &AdvancedSettings::UnderWaterSpeedMult);
}

void AnimationController::Describe(Fields<AnimationController>& fields) {
    fields.Add("MainAnimator", &AnimationController::MainAnimator);
    fields.Add("SurfaceSensor", &AnimationController::SurfaceSensor);
    fields.Add("CharacterModel", &AnimationController::CharacterModel);
    fields.Add("lookTarget", &AnimationController::lookTarget);
    fields.Add("advancedSettings", &AnimationController::advancedSettings);
    fields.Add("moveToSprintMultiplier", &AnimationController::moveToSprintMultiplier);
    // Scales the level speed that ApplyRootMotion takes from the clips, on the ground and while
    // swimming. In the air it has no part.
    fields.Add("moveSpeedMultiplier", &AnimationController::moveSpeedMultiplier);
    fields.Add("animSpeedMultiplier", &AnimationController::animSpeedMultiplier);

    // Also sets when the ground counts again after a take-off: AnimOnGroundCheck skips its test
    // while he rises at half this speed or more, unless he flies. With 6, landing is possible
    // below 3 m/s.
    fields.Add("jumpPower", &AnimationController::jumpPower);
    fields.Add("airSpeed", &AnimationController::airSpeed);
    // The share of the difference to the wished speed that is made up per second. With 2 and steps
    // of 0.02 s that is 4% a step. It has no effect while useGravityMults is on.
    fields.Add("airControl", &AnimationController::airControl);
    // With useGravityMults on, HandleAirborneVelocities overwrites this with one of the two
    // multipliers below. The body has its own gravity already, so just the excess over 1 is added:
    // 2 adds one more gravity, 1 adds none.
    fields.Add("gravityMultiplier", &AnimationController::gravityMultiplier);
    fields.Add("useGravityMults", &AnimationController::useGravityMults);
    fields.Add("jumpGravityMultiplier", &AnimationController::jumpGravityMultiplier);
    fields.Add("fallGravityMultiplier", &AnimationController::fallGravityMultiplier);
    // Fall speeds are given as positive numbers and negated where they are compared. With 20 here,
    // a velocity.y of -25 becomes -20.
    fields.Add("MaxFallSpeed", &AnimationController::MaxFallSpeed);
    fields.Add("jumpToFallSpeed", &AnimationController::jumpToFallSpeed);

    fields.Add("ObstaclesLayerMask", &AnimationController::ObstaclesLayerMask);
    fields.Add("EnableClimbWalls", &AnimationController::EnableClimbWalls);
    fields.Add("ClimbingForwardSpeed", &AnimationController::ClimbingForwardSpeed);
    fields.Add("JumpOffTheWallForce", &AnimationController::JumpOffTheWallForce);
    // The sine of the steepest lean from the vertical that still counts as a wall: 0.5 admits
    // walls that lean less than 30 degrees either way.
    fields.Add("climbDotParameter", &AnimationController::climbDotParameter);

    fields.Add("UseSuperFly", &AnimationController::UseSuperFly);
    fields.Add("FlyInputs", &AnimationController::FlyInputs);
    fields.Add("FlyInputsCD", &AnimationController::FlyInputsCD);
    fields.Add("SuperFlyDefaultSpeed", &AnimationController::SuperFlyDefaultSpeed);
    fields.Add("SuperFlyDefaultSprintSpeed", &AnimationController::SuperFlyDefaultSprintSpeed);
    fields.Add("MaxAngleNearTheGround", &AnimationController::MaxAngleNearTheGround);
    fields.Add("FlyRotationLerpMult", &AnimationController::FlyRotationLerpMult);
    fields.Add("RDCollInvulOnFly", &AnimationController::RDCollInvulOnFly);
    fields.Add("RDExpInvulOnFly", &AnimationController::RDExpInvulOnFly);
    fields.Add("KeepFlyingAfterRagdoll", &AnimationController::KeepFlyingAfterRagdoll);
    fields.Add("MaxHigh", &AnimationController::MaxHigh);
    fields.Add("OverHighDamagePerTic", &AnimationController::OverHighDamagePerTic);

    fields.Add("fallToGlideSpeed", &AnimationController::fallToGlideSpeed);
    fields.Add("MinHeightForGlide", &AnimationController::MinHeightForGlide);
    fields.Add("superheroAirSpeed", &AnimationController::superheroAirSpeed);
    fields.Add("superheroFastAirSpeed", &AnimationController::superheroFastAirSpeed);
    fields.Add("useSuperheroLandings", &AnimationController::useSuperheroLandings);

    fields.Add("useRope", &AnimationController::useRope);
    fields.Add("UseRopeWhileFlying", &AnimationController::UseRopeWhileFlying);
    fields.Add("rope", &AnimationController::rope);
    fields.Add("ShootRopeButtons", &AnimationController::ShootRopeButtons);
    fields.Add("SprintButton", &AnimationController::SprintButton);
    fields.Add("WallsLayerMask", &AnimationController::WallsLayerMask);
    fields.Add("DragLayerMask", &AnimationController::DragLayerMask);
    fields.Add("DoNotShootThroughThisLayerMask", &AnimationController::DoNotShootThroughThisLayerMask);
    fields.Add("maxRopeXZDistance", &AnimationController::maxRopeXZDistance);
    // Paid when a rope flight or a drag begins, so a miss is free. It is also the least stamina at
    // which the rope buttons show.
    fields.Add("StaminaCost", &AnimationController::StaminaCost);
    fields.Add("cooldownTime", &AnimationController::cooldownTime);
    fields.Add("ropeExpandTime", &AnimationController::ropeExpandTime);
    fields.Add("ropeStraighteningTime", &AnimationController::ropeStraighteningTime);
    fields.Add("flyStartDelay", &AnimationController::flyStartDelay);
    fields.Add("targetOffset", &AnimationController::targetOffset);
    fields.Add("ropeStartForce", &AnimationController::ropeStartForce);
    fields.Add("ropeForce", &AnimationController::ropeForce);
    fields.Add("ropeFinishSteps", &AnimationController::ropeFinishSteps);
    fields.Add("airControlAfterRope", &AnimationController::airControlAfterRope);
    fields.Add("dragDelay", &AnimationController::dragDelay);
    fields.Add("dragVerticalSpeedComponent", &AnimationController::dragVerticalSpeedComponent);

    fields.Watch("animState", &AnimationController::animState);
    fields.Watch("AnimOnGround", &AnimationController::AnimOnGround);
    fields.Watch("IsSuperFlying", &AnimationController::IsSuperFlying);
    fields.Watch("forwardAmount", &AnimationController::forwardAmount);
    fields.Watch("strafeAmount", &AnimationController::strafeAmount);
    fields.Watch("turnAmount", &AnimationController::turnAmount);
    fields.Watch("isAiming", &AnimationController::isAiming);
    fields.Watch("hasWall", &AnimationController::hasWall);
    fields.Watch("gliding", &AnimationController::gliding);
    fields.Watch("flyNearWalls", &AnimationController::flyNearWalls);
    fields.Watch("ropeState", &AnimationController::ropeState);
    // A member function, so its result is watched rather than a stored field. The text name starts
    // with a small letter, unlike the function.
    fields.Watch("ropeIsActive", &AnimationController::RopeIsActive);
    // A pointer to member cannot reach into a member of a member, so a lambda fetches the point.
    fields.Watch("ropeTarget", [](AnimationController& self) { return self.target.Point; });
    fields.Watch("obstacle", &AnimationController::obstacle);
    fields.Watch("AttackState", [](AnimationController& self) { return self.input.AttackState; });
    // The text name has a capital that the member lacks, so a lookup has to use the capital.
    fields.Watch("WallNormal", &AnimationController::wallNormal);
    fields.Watch("reverseTurn", &AnimationController::reverseTurn);
    fields.Watch("collisionNormal", &AnimationController::collisionNormal);
    fields.Watch("SuperFlySpeed", &AnimationController::SuperFlySpeed);
    fields.Watch("SuperFlySprintSpeed", &AnimationController::SuperFlySprintSpeed);
    fields.Watch("sliding", &AnimationController::sliding);

    fields.Method("Reset", &AnimationController::Reset);
    // Belongs with ClimbEnd below, in that order within one vault: this takes away gravity and the
    // capsule, the other gives them back and leaves the Obstacle state.
    fields.Method("ClimbStart", &AnimationController::ClimbStart);
    fields.Add("SmashPrefab", &AnimationController::SmashPrefab);
    fields.Add("SmashOffset", &AnimationController::SmashOffset);
    fields.Method("Smash", &AnimationController::Smash);
    fields.Method("ClimbEnd", &AnimationController::ClimbEnd);
    fields.Method("StartTweak", &AnimationController::StartTweak);
    fields.Method("ExitAnimEnd", &AnimationController::ExitAnimEnd);
}

}  // namespace Game::Character
