#pragma once

#include <filesystem>
#include <functional>

#include "art/kit/Model.h"
#include "art/vehicles/Parts.h"

namespace Art::Vehicles {

/// Beyond these the car gives way to its next level of detail, and beyond the second casts no shadow.
inline constexpr float NearDetail = 25;    // m
inline constexpr float MiddleDetail = 60;  // m

/// A part that one model has and others do not: a sign, a light bar.
struct Fitting {
    std::string Name;
    std::string Parent;  ///< empty for the root
    Vec3 Position;
    Mesh Shape;
    float ShowTo = NearDetail;
};

/// What a design adds to the standard parts, level by level.
struct Dressing {
    Mesh Near, Middle, Far;
    Mesh Door;  ///< on the right front door, in the car's space; the left one is its image
    std::vector<Fitting> Fittings;
};

/// A lamp on each side of an end.
struct LampPair {
    Vec2 Size;     ///< m wide and high, each
    float Height;  ///< m from the ground to their middles
};

struct CarDesign {
    std::string Name;
    Shell Body;
    WheelLook Wheels;
    float Track;  ///< m from the middle to a wheel's hub
    Vec3 Driver;  ///< the driver's hip point, on the left
    bool RearSeats = true;
    bool RearDoors = true;  ///< where people get in at the back
    Color Seats = Slate, Trim = Charcoal;
    LampPair HeadLamps, TailLamps;
    float BumperHeight;
    Color Bumpers = Charcoal;  ///< white for bumpers in the body's paint
    std::function<void(const CarDesign&, Dressing&)> Dress;
};

/// Every car the city has.
const std::vector<CarDesign>& Designs();

Model BuildCar(const CarDesign& design);
/// The burnt shell that stays when the car is destroyed, with its wheels loose.
Model BuildWreck(const CarDesign& design);

void MakeVehicles(const std::filesystem::path& folder);

}  // namespace Art::Vehicles
