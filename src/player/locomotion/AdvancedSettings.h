#pragma once

#include "foundation/Game.h"
#include "platform/physics/PhysicsMaterial.h"

namespace Game::Character {

/// How much of a body turns to what it looks at. LookGoal explains the weights.
struct LookAtWeights {
    float weight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float clampWeight = 0.5f;

    static void Describe(Fields<LookAtWeights>& fields);
};

/// The finer tuning of an AnimationController.
struct AdvancedSettings {
    // Degrees a second, for each radian between the body's heading and the one wished for.
    float stationaryTurnSpeed = 180;
    float movingTurnSpeed = 360;

    // Of the capsule's full height.
    float crouchHeightFactor = 0.6f;
    float FlyHeightFactor = 1.2f;
    float WallClimbHeightFactor = 1.1f;

    float autoTurnThresholdAngle = 100;  ///< degrees to the look point beyond which a standing body turns by itself
    float autoTurnSpeed = 2;
    Asset<PhysicsMaterial> zeroFrictionMaterial;  ///< while moving or in the air
    Asset<PhysicsMaterial> highFrictionMaterial;  ///< while standing
    float jumpRepeatDelayTime = 0.25f;            ///< s on the ground between two jumps
    float runCycleLegOffset = 0.2f;               ///< of a stride: shifts which leg counts as leading
    LayerMask GroundLayerMask;
    float groundStickyEffect = 1;  ///< gain of the pull toward the ground
    // Physics steps of smoothing in a vault, so larger is slower.
    float climbVelocityLow = 1;
    float climbVelocityMedium = 1;

    LookAtWeights IdlelookAtWeights;
    LookAtWeights AimlookAtWeights;
    LookAtWeights FlyAimlookAtWeights;

    // How fast a transformer's gaits play.
    float DefaultSpeedMult = 1;
    float UnderWaterSpeedMult = 0.5f;

    static void Describe(Fields<AdvancedSettings>& fields);
};

}  // namespace Game::Character
