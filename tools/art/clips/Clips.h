#pragma once

#include "art/clips/Gait.h"

namespace Art {

/// Postures that clips start from and return to.
Posture Standing();
Posture Crouching();

std::vector<Gait> Gaits();
/// The gaits that only the city's people use.
std::vector<Gait> PeopleGaits();
std::vector<Clip> GunClips();
std::vector<Clip> MeleeClips();
std::vector<Clip> IdleClips();
std::vector<Clip> AirClips();
std::vector<Clip> SwimClips();
std::vector<Clip> FlightClips();
std::vector<Clip> RopeClips();
std::vector<Clip> ClimbClips();
std::vector<Clip> GetUpClips();
std::vector<Clip> KickClips();
std::vector<Clip> PeopleClips();
/// Getting into a car, driving and getting out, for the hero and the city's drivers.
std::vector<Clip> CarClips();

std::vector<Clip> AllClips();

/// Writes them all into the model "Clips".
void MakeClips(const std::filesystem::path& folder);

}  // namespace Art
