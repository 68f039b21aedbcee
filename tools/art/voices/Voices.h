#pragma once

#include "art/sounds/Sounds.h"

namespace Art {

/// The phrases of every voice of the city, named `<Voice><Kind><n>`: "ManVoiceGreeting1", "ToughVoiceAttack3".
std::vector<NamedSound> AllVoices();

void MakeVoices(const std::filesystem::path& folder);

}  // namespace Art
