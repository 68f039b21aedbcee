#pragma once

#include "art/vehicles/Vehicles.h"

// What a car shows of the blows it has taken, over the bent shape that `Damaged` gives it.
namespace Art::Vehicles {

/// Scrapes down to the metal and dark dents on the sides, more of them with `harm` from 0 to 1, and only the larger
/// ones beyond the near level of detail. They land on whatever part of `target` lies there, in the car's space, so
/// that a door and the body beside it are marked alike.
Mesh Scars(const Mesh& target, float harm, const CarDesign& design, Detail detail);

/// Cracks spreading from where the windscreen and the rear window were struck.
Mesh Cracks(const Mesh& glass, float harm, const CarDesign& design);

/// How the torn front bumper hangs: turned by `Roll` degrees about its right mounting, seen from ahead.
struct Hang {
    Vec3 Mounting;
    float Roll = 0;
};
Hang HangOf(const Mesh& bumper, float harm, const CarDesign& design);

/// A number plate laid onto a bent bumper at the tail (`outward` -1) or the nose (+1), so that it bends with it, and
/// turns with it as it hangs.
Mesh PlateOn(const Mesh& bumper, float outward, const CarDesign& design, const Hang& hang = {});

/// The front bumper torn from its left mounting and hanging down on that side.
Mesh Hanging(const Mesh& bumper, float harm, const CarDesign& design);

}  // namespace Art::Vehicles
