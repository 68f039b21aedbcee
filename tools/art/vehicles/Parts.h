#pragma once

#include "art/vehicles/Body.h"

// What is fitted to a shell: wheels, lamps, bumpers, the cabin.
namespace Art::Vehicles {

struct WheelLook {
    float Radius;
    float Width = 0.2f;
    Color Rim = Steel;
    int Spokes = 5;
};

/// A right-hand wheel about its hub, turning about x; its face looks to +x.
Mesh Wheel(const WheelLook& look, Detail detail);

/// What a burnt-out wheel keeps: a charred rim in what is left of the tyre.
Mesh BurntWheel(const WheelLook& look);

/// A lamp's glass on an upright end of the body, lit. `outward` is +z at the nose and -z at the tail.
Mesh Lamp(Vec3 center, Vec2 size, float outward, Color light, Detail detail);
/// The glow over the glass of a near lamp, a little proud of it, for a lamp that is lit only at times.
Mesh LampGlow(Vec3 center, Vec2 size, float outward, Color light);

/// Across the nose or the tail.
Mesh Bumper(float z, float height, float halfWidth, float outward, const Paint& paint, Detail detail);

/// A plate on an end, in the colours of the city's plates.
Mesh Plate(float z, float height, float outward);

/// A mirror at the front of each door, on its own side.
Mesh WingMirror(Vec3 foot, float side);

struct Cabin {
    Vec3 Driver;                ///< the driver's hip point
    float Floor;                ///< m
    float Headliner;            ///< m
    float Waist;                ///< m: the foot of the side windows
    float HalfWidth;            ///< m, inside
    float Front, Back;          ///< m along z: the foot of the windscreen, and behind the last seat
    float RoofFront, RoofBack;  ///< m along z, and the half width, of the headliner under the roof
    float RoofHalfWidth;
    bool RearSeats = true;
    Color Seats = Slate;
    Color Trim = Charcoal;
};

/// The seats, the dashboard and the lining that closes the cabin to the eye.
Mesh Interior(const Cabin& cabin);

/// The ring centre sits this far from the driver's hip point, and its face leans back this far from upright.
inline constexpr Vec3 WheelFromHip{0, 0.30f, 0.40f};  // m
inline constexpr float WheelLean = 25;                // degrees
inline constexpr float WheelRingRadius = 0.19f;       // m

/// Round its node's origin, in the node's x and y, with the column along +z into the dashboard.
Mesh SteeringWheel();

}  // namespace Art::Vehicles
