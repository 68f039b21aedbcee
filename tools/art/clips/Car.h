#pragma once

#include "art/kit/Model.h"

// What every car model has in common with the clips of its driver. Lengths are metres and against the hip point of the
// driver's seat, with x to the right and z to the front; times are seconds from the start of the clip.
namespace Art::Car {

using namespace Platform;

/// From the door point, which stands on the ground outside the door and level with the seat, to the hip point.
constexpr float SeatReach = 0.85f;
/// From the driver's hip point to the other front seat's.
constexpr float SeatSpacing = 0.8f;
constexpr float SeatHeight = 0.5f;   ///< of the hip point above the ground
constexpr float FloorHeight = 0.2f;  ///< of the car's floor above the ground
/// How far the rear door's point stands behind the front one's.
constexpr float RearDoorBehind = 0.9f;
/// The door handle, from the left door point: at the door's back edge, which is beside the hips.
constexpr Vec3 Handle{0.22f, 0.95f, 0.36f};

constexpr Vec3 RingCentre{0, 0.3f, 0.4f};
constexpr float RingRadius = 0.19f;
constexpr float RingTilt = 25;  ///< degrees back from upright
/// Where the fists hold the ring, in degrees round it from the top, clockwise as the driver sees it.
constexpr float LeftGrip = -60, RightGrip = 60;
/// How far the ring turns at full lock, in degrees.
constexpr float FullSteer = 60;

/// The point of the ring that is `clock` degrees round from the top, turned with it.
Vec3 RingPoint(float clock);

/// The seat, the ring and the frame of the front doors, to watch the clips against.
Model Mockup();

constexpr float HandleTime = 0.25f;  ///< the hand is on the door handle
constexpr float SeatedTime = 1.1f;   ///< in the seat, from the start of a get-in
/// Where a get-out ends, from the door point: behind it and out of the way of the door as it swings shut.
constexpr Vec3 ClearOfTheDoor{0.5f, 0, -0.3f};
constexpr float StepOutTime = 1.65f;  ///< from the seat to standing there, facing the car
constexpr float YankTime = 0.35f;     ///< that it takes to haul a driver out of his seat
constexpr float JumpOutTime = 1.05f;
constexpr float PulledOutTime = 3;  ///< until a driver pulled out stands again
constexpr float CorpseFallTime = 1.7f;

}  // namespace Art::Car
