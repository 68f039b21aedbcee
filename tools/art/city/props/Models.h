/*
 * Declares the builders of the prop models, which return a Mesh by value; all but Broadleaf and
 * DistantBroadleaf take no arguments, so that the table in Props.cpp can hold them as plain
 * function pointers.
 */
#pragma once

#include "art/city/works/Shapes.h"

namespace Art::City::Models {

// In the street
Mesh Lamp();
Mesh Lantern();
Mesh Bench();
Mesh Bin();
Mesh Hydrant();
Mesh Mailbox();
Mesh Cone();
Mesh Crate();
Mesh Barrel();
Mesh Dumpster();
Mesh Bollard();
Mesh CafeTable();
Mesh Parasol();
Mesh Lounger();
Mesh Flagpole();
Mesh BusStop();
Mesh Barrier();
Mesh Floodlight();
Mesh Buoy();

// Growing and lying about
Mesh Broadleaf(Color leaves);
Mesh DistantBroadleaf(Color leaves);
Mesh Poplar();
Mesh DistantPoplar();
Mesh Pine();
Mesh DistantPine();
Mesh Palm();
Mesh DistantPalm();
Mesh Bush();
Mesh FlowerBush();
Mesh Boulder();

// On roofs
Mesh Cooler();
Mesh WaterTank();
Mesh Aerial();
Mesh Skylight();
Mesh SolarPanel();

}  // namespace Art::City::Models
