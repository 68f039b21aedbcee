#pragma once

#include "platform/animation/AnimatorParameter.h"

/// The parameters that AnimationController writes. A graph declares those that it uses.
namespace Game::Character::BodyParameters {

using Parameter = Platform::AnimatorParameter;

// On foot
constexpr Parameter Forward = "Forward";      ///< 0.4 walks, 0.8 runs and 1 sprints
constexpr Parameter Turn = "Turn";            ///< radians still to turn to the right
constexpr Parameter Strafe = "Strafe";        ///< he aims
constexpr Parameter StrafeDir = "StrafeDir";  ///< like Forward, to the right
constexpr Parameter Crouch = "Crouch";
constexpr Parameter Sprint = "Sprint";
constexpr Parameter IsMoving = "IsMoving";
constexpr Parameter GroundedSpeedMultiplier = "GroundedSpeedMultiplier";
constexpr Parameter IsOnWater = "IsOnWater";
constexpr Parameter Die = "Die";
constexpr Parameter Reset = "Reset";

// In the air
constexpr Parameter OnGround = "OnGround";
constexpr Parameter Jump = "Jump";        ///< m/s upward; after a landing it keeps the speed of the fall
constexpr Parameter JumpLeg = "JumpLeg";  ///< Forward at take-off, signed by the half of the stride
constexpr Parameter IsFlying = "IsFlying";
constexpr Parameter Gliding = "Gliding";
constexpr Parameter NearWall = "NearWall";
constexpr Parameter AtWallTop = "AtWallTop";  ///< his chest is above its edge
constexpr Parameter ClimbLow = "ClimbLow";
constexpr Parameter ClimbMedium = "ClimbMedium";
constexpr Parameter UseSuperheroLandings = "UseSuperheroLandings";

// The rope
constexpr Parameter Flying = "Flying";  ///< on the rope; IsFlying is the flight
constexpr Parameter ShootRopeFly = "ShootRopeFly";
constexpr Parameter ShootRopeDrag = "ShootRopeDrag";
constexpr Parameter RopeFail = "RopeFail";

// Attacks
constexpr Parameter DoMelee = "DoMelee";
constexpr Parameter DoSmash = "DoSmash";
constexpr Parameter Melee = "Melee";
constexpr Parameter MeleeWeaponType = "MeleeWeaponType";
constexpr Parameter MeleeWeaponAttackSpeed = "MeleeWeaponAttackSpeed";
constexpr Parameter RangedWeaponShoot = "RangedWeaponShoot";
constexpr Parameter RangedWeaponRecharge = "RangedWeaponRecharge";
constexpr Parameter RangedWeaponType = "RangedWeaponType";

// Vehicles
constexpr Parameter GetIn = "GetIn";
constexpr Parameter GetOut = "GetOut";
constexpr Parameter JumpOut = "JumpOut";
constexpr Parameter ForceGet = "ForceGet";
constexpr Parameter CharacterLeftFromVehicle = "CharacterLeftFromVehicle";
constexpr Parameter DeadInCar = "DeadInCar";
constexpr Parameter StartInCar = "StartInCar";
constexpr Parameter VehicleType = "VehicleType";

}  // namespace Game::Character::BodyParameters
