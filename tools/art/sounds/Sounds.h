/*
 * Declares the named sounds that MakeSounds writes as .wav files, with AllSounds gathering the
 * weapon, pickup and car lists.
 */
#pragma once

#include <string>

#include "art/sounds/Sound.h"

namespace Art {

struct NamedSound {
    std::string Name;
    Sound Wave;
    bool Loop = false;
};

std::vector<NamedSound> WeaponSounds();
std::vector<NamedSound> PickupSounds();
std::vector<NamedSound> CarSounds();
std::vector<NamedSound> AllSounds();

void MakeSounds(const std::filesystem::path& folder);

}  // namespace Art
